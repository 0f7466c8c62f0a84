#pragma once

#include "params/binary_system.h"
#include "physics/mass_solution.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// How the uncertainties of a timing solution shrink as the timing goes on at
// the same cadence and precision: a periodic signal's amplitude is fixed by
// every orbit alike, sigma ~ T^(-1/2) (r, s, h3, stig, the parallax, and the
// mass ratio from the companion's orbit); a rate that accumulates linearly in
// time, sigma ~ T^(-3/2) (omegaDot, gamma while omegaDot T << 1 rad, the
// proper motion); the orbital decay, which shifts the orbit's phase
// quadratically, sigma ~ T^(-5/2) (Damour & Taylor 1992, Phys. Rev. D 45,
// 1840). Everything else, and a distance from other than the timing (DIST),
// is left as it is.

struct TimingSpan {
    long double fileYears = 0; // the span the file's values come from, START to FINISH
    long double years = 0;     // the span projected to
};

// The Julian years from START to FINISH (MJD).
long double SpanYears(long double startMjd, long double finishMjd);
// The span of the system's arrival times; nothing without START and FINISH.
std::optional<long double> FileSpanYears(const BinarySystem& system);

// The power of T a parameter's sigma goes with; nothing for a parameter the
// projection leaves as it is.
std::optional<long double> SpanExponent(ParameterId id);

// The factor a sigma growing as T^exponent takes from the file's span to the
// projected one.
long double SpanFactor(const TimingSpan& span, long double exponent);

// The system as timing it over span.years would give it: the same values,
// each sigma scaled by its power of the span; the parallax and proper motion
// likewise. The values stay, so the masses stay where they are and only the
// loci's bands narrow or widen.
BinarySystem ProjectedToSpan(const BinarySystem& system, const TimingSpan& span);

// The options with the mass ratio's sigma scaled as the system's are; a
// correction or distance given from elsewhere stays.
MassSolutionOptions ProjectedToSpan(const MassSolutionOptions& options, const TimingSpan& span);

// When an effect that is not yet a test becomes one.
struct TestOnset {
    // The span, years, from which relativity's prediction lies more than
    // NotableDeviation combined sigma from zero; nothing where it never does,
    // or where the file gives no span of its own.
    std::optional<long double> fromYears;
    // The same as a multiple of the file's span, which the powers of the
    // span fix without knowing it; nothing where it never does.
    std::optional<long double> fromSpanFactor;
    // Where it never does: the uncertainty that timing does not shrink and
    // that keeps the combined sigma above a third of the prediction, as a
    // kind for a reader to word and in English.
    enum class Floor { KinematicTerms, Prediction };
    std::optional<Floor> floorKind;
    std::string floor;
};

// Nothing where the effect is no measured test at the file's span, or is a
// test already there. Each trial solves the projected system afresh; the span
// is found to a part in a thousand.
std::optional<TestOnset> TestOnsetOf(const BinarySystem& system, const MassSolutionOptions& options,
                                     const std::string& key, long double fileYears);

// What a report says of the timing span: the projection asked for, if any,
// and when each effect that is not yet a test becomes one.
struct SpanReport {
    std::optional<TimingSpan> projection;
    std::vector<std::pair<std::string, TestOnset>> onsets; // by par key, in the solution's order
    const TestOnset* onsetOf(const std::string& key) const
    {
        for (const auto& [k, onset] : onsets)
            if (k == key)
                return &onset;
        return nullptr;
    }
};

// The onsets of every effect the solution (of the system as projected, when
// it is) finds not yet a test; where the file gives no span, as multiples
// of it alone.
SpanReport SpanReportOf(const BinarySystem& fileSystem, const MassSolutionOptions& options,
                        const MassSolution& solution, const std::optional<TimingSpan>& projection);
