#pragma once

#include "params/astrometry.h"
#include "params/extended.h"
#include "params/measurement.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A binary pulsar as a timing model states it: each parameter the mass-mass
// diagram can use, present or not, as a value with its 1-sigma uncertainty.
// Values are held in the units a timing file writes them in (after PBDOT's
// and XDOT's 1e-12 rule), so a report can give them back as the file had them.

enum class ParameterId {
    OrbitalPeriod,          // PB, days
    ProjectedSemiMajorAxis, // A1, light-seconds
    Eccentricity,           // ECC, E
    Eps1,                   // EPS1 = e sin(omega), ELL1 models
    Eps2,                   // EPS2 = e cos(omega)
    PeriastronAdvance,      // OMDOT, degrees per Julian year
    TimeDilation,           // GAMMA, seconds
    OrbitalPeriodDecay,     // PBDOT, seconds per second
    SemiMajorAxisChange,    // XDOT, A1DOT, light-seconds per second
    CompanionMass,          // M2, solar masses (the Shapiro range r = Tsun M2)
    ShapiroShape,           // SINI
    Inclination,            // KIN, degrees
    ShapiroShapeLog,        // SHAPMAX = -ln(1 - SINI)
    OrthometricAmplitude,   // H3, seconds
    OrthometricH4,          // H4, seconds
    OrthometricRatio,       // STIG, STIGMA, VARSIGMA
    TotalMass,              // MTOT, solar masses (DDGR)
    SpinFrequency,          // F0, Hz: the spin-orbit and mass-loss terms beyond first order
    SpinFrequencyDerivative, // F1, Hz per second
    SpinPeriod,             // P0, seconds, where a file gives no F0
    OrbitDeformationRadial, // DR, the relativistic deformation of the orbit
    OrbitDeformationAngular, // DTH, DTHETA
};

struct ParameterFacts {
    ParameterId id;
    const char* key;                     // as a timing file writes it
    std::span<const char* const> aliases; // other spellings of the key
    const char* unit;                    // for people, as the report prints it
    // Values and uncertainties above 1e-7 in magnitude are in units of this
    // (1e-12 for PBDOT and XDOT); 0 where no such rule applies.
    long double smallUnit;
    const char* description;             // English, for help and reports
};

namespace parameter_aliases {
inline constexpr const char* Eccentricity[] = {"E"};
inline constexpr const char* SemiMajorAxisChange[] = {"A1DOT"};
inline constexpr const char* OrthometricRatio[] = {"STIGMA", "VARSIGMA"};
inline constexpr const char* OrbitDeformationAngular[] = {"DTHETA"};
} // namespace parameter_aliases

// Indexed by ParameterId. Adding a parameter the diagram can use is one row.
inline constexpr std::array<ParameterFacts, 22> Parameters = {{
    {ParameterId::OrbitalPeriod, "PB", {}, "d", 0, "Orbital period"},
    {ParameterId::ProjectedSemiMajorAxis, "A1", {}, "lt-s", 0, "Projected semi-major axis of the pulsar orbit"},
    {ParameterId::Eccentricity, "ECC", parameter_aliases::Eccentricity, "", 0, "Eccentricity"},
    {ParameterId::Eps1, "EPS1", {}, "", 0, "First Laplace-Lagrange parameter, e sin(omega)"},
    {ParameterId::Eps2, "EPS2", {}, "", 0, "Second Laplace-Lagrange parameter, e cos(omega)"},
    {ParameterId::PeriastronAdvance, "OMDOT", {}, "deg/yr", 0, "Periastron advance"},
    {ParameterId::TimeDilation, "GAMMA", {}, "s", 0, "Time dilation and gravitational redshift"},
    {ParameterId::OrbitalPeriodDecay, "PBDOT", {}, "s/s", 1e-12L, "Orbital period derivative"},
    {ParameterId::SemiMajorAxisChange, "XDOT", parameter_aliases::SemiMajorAxisChange, "lt-s/s", 1e-12L,
     "Rate of change of the projected semi-major axis"},
    {ParameterId::CompanionMass, "M2", {}, "Msun", 0, "Companion mass (Shapiro delay range)"},
    {ParameterId::ShapiroShape, "SINI", {}, "", 0, "Sine of the orbital inclination (Shapiro delay shape)"},
    {ParameterId::Inclination, "KIN", {}, "deg", 0, "Orbital inclination"},
    {ParameterId::ShapiroShapeLog, "SHAPMAX", {}, "", 0, "Shapiro delay shape as -ln(1 - sin i)"},
    {ParameterId::OrthometricAmplitude, "H3", {}, "s", 0, "Orthometric amplitude of the Shapiro delay"},
    {ParameterId::OrthometricH4, "H4", {}, "s", 0, "Fourth harmonic of the Shapiro delay"},
    {ParameterId::OrthometricRatio, "STIG", parameter_aliases::OrthometricRatio, "", 0,
     "Orthometric ratio of the Shapiro delay"},
    {ParameterId::TotalMass, "MTOT", {}, "Msun", 0, "Total mass of the system"},
    {ParameterId::SpinFrequency, "F0", {}, "Hz", 0, "Spin frequency of the pulsar"},
    {ParameterId::SpinFrequencyDerivative, "F1", {}, "Hz/s", 0, "Spin frequency derivative"},
    {ParameterId::SpinPeriod, "P0", {}, "s", 0, "Spin period of the pulsar"},
    {ParameterId::OrbitDeformationRadial, "DR", {}, "", 0, "Relativistic deformation of the orbit, radial"},
    {ParameterId::OrbitDeformationAngular, "DTH", parameter_aliases::OrbitDeformationAngular, "", 0,
     "Relativistic deformation of the orbit, angular"},
}};

inline constexpr std::size_t ParameterCount = Parameters.size();

constexpr const ParameterFacts& FactsOf(ParameterId id)
{
    return Parameters[static_cast<std::size_t>(id)];
}

namespace key_case {
constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
} // namespace key_case

// Whether two keys are equal without regard to ASCII case: the timing
// packages read "pbdot" as PBDOT.
constexpr bool SameKey(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    using key_case::upper;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return false;
    return true;
}

// The same against a key of the tables, compared up to its end rather
// than measured first: a line's key is looked up among dozens of them.
constexpr bool SameKey(std::string_view a, const char* b)
{
    using key_case::upper;
    std::size_t i = 0;
    for (; i < a.size(); ++i)
        if (b[i] == '\0' || upper(a[i]) != upper(b[i]))
            return false;
    return b[i] == '\0';
}

namespace parameter_lookup {
// Every key and alias by its first letter, in the table's order: each line
// of a file is looked up twice, by the format's detection and the reader,
// and most of its keys are none of these.
struct Spelling {
    const char* key = nullptr;
    ParameterId id{};
};
inline constexpr std::size_t MostPerLetter = 8;
struct Letter {
    std::array<Spelling, MostPerLetter> spellings{};
    std::size_t count = 0;
};
inline constexpr std::array<Letter, 26> ByLetter = [] {
    std::array<Letter, 26> letters{};
    const auto add = [&](const char* key, ParameterId id) {
        Letter& letter = letters[std::size_t(key_case::upper(key[0]) - 'A')];
        letter.spellings[letter.count++] = {key, id};
    };
    for (const ParameterFacts& facts : Parameters) {
        add(facts.key, facts.id);
        for (const char* alias : facts.aliases)
            add(alias, facts.id);
    }
    return letters;
}();
} // namespace parameter_lookup

// The parameter a timing file's key names, by its key or an alias.
constexpr std::optional<ParameterId> FindParameter(std::string_view key)
{
    const char first = key.empty() ? '\0' : key_case::upper(key.front());
    if (first < 'A' || first > 'Z')
        return std::nullopt; // every key and alias begins with a letter
    const parameter_lookup::Letter& letter = parameter_lookup::ByLetter[std::size_t(first - 'A')];
    for (std::size_t i = 0; i < letter.count; ++i)
        if (SameKey(key, letter.spellings[i].key))
            return letter.spellings[i].id;
    return std::nullopt;
}

static_assert([] {
    for (std::size_t i = 0; i < Parameters.size(); ++i)
        if (static_cast<std::size_t>(Parameters[i].id) != i)
            return false;
    return true;
}(), "Parameters must be indexed by ParameterId");

struct BinarySystem {
    std::string pulsarName;  // PSRJ or PSR
    std::string binaryModel; // BINARY: DD, DDGR, ELL1, T2, ... as written (compare with SameKey)
    std::string timeScale;   // UNITS: "TDB", "TCB", or empty when not stated
    std::array<std::optional<Measurement>, ParameterCount> parameters;
    Astrometry astrometry; // position, proper motion, distance: for the kinematic corrections of PBDOT
    // The first and last arrival times the fit used (START, FINISH), MJD: the
    // timing span the uncertainties come from.
    std::optional<long double> startMjd, finishMjd;
    // MASS_Q, m_P / m_C, where the file states it: the mass ratio a double
    // pulsar's two orbits give, used where none is given otherwise.
    std::optional<Measurement> massRatio;

    std::optional<Measurement>& operator[](ParameterId id) { return parameters[static_cast<std::size_t>(id)]; }
    const std::optional<Measurement>& operator[](ParameterId id) const
    {
        return parameters[static_cast<std::size_t>(id)];
    }
};
