#pragma once

#include "params/binary_system.h"
#include "physics/higher_order.h"
#include "physics/pk_effects.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The constraints a binary pulsar puts on its two masses, one row each: what a
// timing model measures, and what general relativity predicts it to be for a
// pair of masses. Each measured effect draws a locus where the prediction
// equals the measured value; the mass function excludes a region.

enum class ConstraintId {
    PeriastronAdvance,
    TimeDilation,
    OrbitalPeriodDecay,
    ShapiroRange,
    ShapiroShape,
    OrthometricAmplitude,
    OrthometricRatio,
    MassRatio,
    MassFunction,
    OrbitDeformationRadial,
    OrbitDeformationAngular,
};

enum class ConstraintKind {
    Locus,          // prediction(m_P, m_C) = measured
    ExcludedRegion, // prediction(m_P, m_C) < measured is ruled out
};

// Which relations general relativity's predictions take: the first
// post-Newtonian ones, which the classic program and older papers use, or with
// the terms the precise timing papers add (see higher_order.h).
enum class RelationOrder { First, Second };

// The pulsar's moment of inertia the spin-orbit and mass-loss terms take
// unless told otherwise, in 1e45 g cm^2: the most probable value Lim, Holt &
// Stahulak (2019, Phys. Rev. C 100, 035802) find for a neutron star of 1.338
// solar masses, the Double Pulsar's A.
inline constexpr long double DefaultMomentOfInertia = 1.36L;
// 1e45 g cm^2 in kg m^2.
inline constexpr long double MomentOfInertiaUnitKgM2 = 1e38L;

struct Relations {
    RelationOrder order = RelationOrder::First;
    long double momentOfInertia = DefaultMomentOfInertia; // 1e45 g cm^2
};

// What a prediction may read of the system besides the two masses: the
// Keplerian orbit, the order of the relations, and for the spin-orbit term
// the pulsar's spin (taken along the orbit's angular momentum) with its
// moment of inertia. An effect that needs more adds its inputs here and its
// row to the table below, and nothing between the system and the prediction
// changes.
struct PredictionContext {
    Orbit orbit;
    RelationOrder order = RelationOrder::First;
    std::optional<PulsarSpin> spin; // from F0 (or 1 / P0), F1 and I; empty without a spin
    // Implicit: an orbit is all the first-order effects read.
    PredictionContext(const Orbit& orbit) : orbit(orbit) {}
};

// The context of a system's predictions; empty without a usable orbit (see
// OrbitOf).
std::optional<PredictionContext> PredictionContextOf(const BinarySystem& system, const Relations& relations = {});

// The pulsar's spin as the terms beyond first order read it: F0, or 1 / P0
// where a file gives no F0, with F1 (0 when absent) and the moment of inertia
// (1e45 g cm^2); empty without a positive spin frequency.
std::optional<PulsarSpin> SpinOf(const BinarySystem& system, long double momentOfInertia);

// General relativity's prediction of the constraint's quantity for the masses
// (solar masses), in the units of its measurement.
using Prediction = long double (*)(const PredictionContext& context, long double pulsarMass, long double companionMass);
// The same in double precision, for sampling loci on a grid.
using PredictionInDouble = double (*)(const PredictionContext& context, double pulsarMass, double companionMass);

// A relation of the orbit and the masses alone, as a row of the table takes it.
template <auto Relation, class Real>
Real FromRelation(const PredictionContext& context, Real pulsarMass, Real companionMass)
{
    return Relation(context.orbit, pulsarMass, companionMass);
}

// The chart's words are German in the sources, with their English in the
// chart's translation file: lupdate reads this marker as it reads
// QT_TRANSLATE_NOOP (see render/CMakeLists.txt), and the program sees the
// German text itself.
#define ORBELIN_CHART_WORD(context, text) text

// How the chart, its legend and the window's readout quote a constraint: its
// symbol, the name of its effect, and the factor and unit of the value as
// timing papers give it.
struct ConstraintDisplay {
    const char* base;     // the symbol's letter, UTF-8
    bool dotted;          // a time derivative
    const char* index;    // the symbol's index, or ""
    const char* effect;   // German name of the effect, behind ORBELIN_CHART_WORD
    long double scale;    // value in the unit = measured * scale
    const char* unit;     // "" for a number; "Msun" for the Sun sign
    const char* exponent; // of the power of ten that the value is given in, or ""
};

// The periastron advance: at second order with the pulsar's spin-orbit
// (Lense-Thirring) term where the spin is known.
template <class Real>
Real OrderedAdvance(const PredictionContext& context, Real pulsarMass, Real companionMass)
{
    if (context.order == RelationOrder::First)
        return PeriastronAdvanceDegPerYear(context.orbit, pulsarMass, companionMass);
    Real advance = higher_order::PeriastronAdvanceSecondOrderDegPerYear(context.orbit, pulsarMass, companionMass);
    if (context.spin)
        advance += higher_order::LenseThirringAdvanceDegPerYear(context.orbit, *context.spin, pulsarMass,
                                                                companionMass);
    return advance;
}

// The decay by gravitational waves, with the next order of damping.
template <class Real>
Real OrderedDecay(const PredictionContext& context, Real pulsarMass, Real companionMass)
{
    if (context.order == RelationOrder::First)
        return OrbitalPeriodDecay(context.orbit, pulsarMass, companionMass);
    return higher_order::OrbitalPeriodDecayNextOrder(context.orbit, pulsarMass, companionMass);
}

// The Shapiro shape, from the relativistic semi-major axis beyond first order.
template <class Real>
Real OrderedShape(const PredictionContext& context, Real pulsarMass, Real companionMass)
{
    if (context.order == RelationOrder::First)
        return ShapiroShape(context.orbit, pulsarMass, companionMass);
    return higher_order::ShapiroShapeRelativistic(context.orbit, pulsarMass, companionMass);
}

// The orthometric ratio and amplitude follow from s (Freire & Wex 2010).
template <class Real>
Real OrderedOrthometricRatio(const PredictionContext& context, Real pulsarMass, Real companionMass)
{
    if (context.order == RelationOrder::First)
        return OrthometricRatio(context.orbit, pulsarMass, companionMass);
    const Real s = OrderedShape(context, pulsarMass, companionMass);
    return s / (1 + std::sqrt((1 - s) * (1 + s)));
}

template <class Real>
Real OrderedOrthometricAmplitude(const PredictionContext& context, Real pulsarMass, Real companionMass)
{
    if (context.order == RelationOrder::First)
        return OrthometricAmplitudeSeconds(context.orbit, pulsarMass, companionMass);
    const Real stig = OrderedOrthometricRatio(context, pulsarMass, companionMass);
    return Real(constants::SunMassTime) * companionMass * stig * stig * stig;
}

struct Constraint {
    ConstraintId id;
    // The timing parameter that measures it; empty for the mass ratio, which
    // comes from the command line, and for the mass function, which comes
    // from the orbit.
    std::optional<ParameterId> parameter;
    const char* key;    // "OMDOT", ...; "R" for the mass ratio, "" for the mass function
    // The name the row goes by wherever loci are chosen or listed (a view's
    // hidden loci, the legend's checkboxes, orbelin-chart's --hide, a points
    // file): its key, and "mass-function" for the mass function.
    const char* rowKey;
    const char* symbol; // legend symbol, UTF-8
    const char* effect; // English name of the effect
    std::span<const ParameterId> needs; // orbit parameters the prediction uses
    std::uint32_t colour;               // 0xRRGGBB
    ConstraintKind kind;
    Prediction predict;
    PredictionInDouble predictInDouble;
    ConstraintDisplay display;
    const char* helpAnchor; // its entry on the effects help page
    // Joins a pair for the masses only when asked (--masses-from): the
    // observed decay also holds kinematic contributions.
    bool pairsOnlyOnRequest = false;
    // Measured and predicted only with the relations beyond first order.
    bool beyondFirstOrder = false;
};

namespace constraint_needs {
inline constexpr ParameterId Eccentric[] = {ParameterId::OrbitalPeriod, ParameterId::Eccentricity};
inline constexpr ParameterId Projected[] = {ParameterId::OrbitalPeriod, ParameterId::ProjectedSemiMajorAxis};
inline constexpr ParameterId Period[] = {ParameterId::OrbitalPeriod};
} // namespace constraint_needs

// Okabe & Ito (2008) colour-blind-safe palette, with grey for the excluded
// region; yellow goes to the orthometric ratio, rarely drawn beside h3 and s.
// The mass ratio takes the wine of Tol's (2021) muted scheme in place of the
// palette's black: a black locus's band would be grey, like the region; the
// orbit's deformations take its indigo and olive.
namespace constraint_colours {
inline constexpr std::uint32_t Blue = 0x0072B2, Vermillion = 0xD55E00, BluishGreen = 0x009E73,
                               Orange = 0xE69F00, ReddishPurple = 0xCC79A7, SkyBlue = 0x56B4E9,
                               Yellow = 0xF0E442, Wine = 0x882255, Grey = 0x999999, Indigo = 0x332288,
                               Olive = 0x999933;
} // namespace constraint_colours

// Indexed by ConstraintId. Adding a constraint is its relation, its id above
// and one row here, which the solver, the reports, the chart, its legend, the
// window's readout and help and orbelin-chart's options all read; then its entry
// on the help pages (app/help/effects_*.html, at its anchor) and the English of
// its name (update_translations). A row without a form in locus_forms.cpp is
// traced instead.
inline constexpr std::array<Constraint, 11> Constraints = {{
    {ConstraintId::PeriastronAdvance, ParameterId::PeriastronAdvance, "OMDOT", "OMDOT", "ω̇", "periastron advance",
     constraint_needs::Eccentric, constraint_colours::Blue, ConstraintKind::Locus, OrderedAdvance<long double>,
     OrderedAdvance<double>,
     {"ω", true, "", ORBELIN_CHART_WORD("PulsarChart", "Periastrondrehung"), 1, ORBELIN_CHART_WORD("PulsarChart", "°/a"), ""}, "omdot"},
    {ConstraintId::TimeDilation, ParameterId::TimeDilation, "GAMMA", "GAMMA", "γ", "time dilation",
     constraint_needs::Eccentric, constraint_colours::Vermillion, ConstraintKind::Locus, FromRelation<TimeDilationSeconds<long double>, long double>,
     FromRelation<TimeDilationSeconds<double>, double>,
     {"γ", false, "", ORBELIN_CHART_WORD("PulsarChart", "Zeitdilatation"), 1e3L, "ms", ""}, "gamma"},
    {ConstraintId::OrbitalPeriodDecay, ParameterId::OrbitalPeriodDecay, "PBDOT", "PBDOT", "Ṗb", "orbital decay",
     constraint_needs::Eccentric, constraint_colours::BluishGreen, ConstraintKind::Locus, OrderedDecay<long double>,
     OrderedDecay<double>,
     {"P", true, "b", ORBELIN_CHART_WORD("PulsarChart", "Bahnzerfall"), 1e12L, "", "−12"}, "pbdot", true},
    {ConstraintId::ShapiroRange, ParameterId::CompanionMass, "M2", "M2", "r", "Shapiro range", {},
     constraint_colours::Orange, ConstraintKind::Locus, FromRelation<ShapiroRangeCompanionMass<long double>, long double>,
     FromRelation<ShapiroRangeCompanionMass<double>, double>,
     {"r", false, "", ORBELIN_CHART_WORD("PulsarChart", "Shapiro-Reichweite"), 1, "Msun", ""}, "r"},
    {ConstraintId::ShapiroShape, ParameterId::ShapiroShape, "SINI", "SINI", "s", "Shapiro shape", constraint_needs::Projected,
     constraint_colours::ReddishPurple, ConstraintKind::Locus, OrderedShape<long double>,
     OrderedShape<double>,
     {"s", false, "", ORBELIN_CHART_WORD("PulsarChart", "Shapiro-Form"), 1, "", ""}, "s"},
    {ConstraintId::OrthometricAmplitude, ParameterId::OrthometricAmplitude, "H3", "H3", "h3", "orthometric amplitude",
     constraint_needs::Projected, constraint_colours::SkyBlue, ConstraintKind::Locus, OrderedOrthometricAmplitude<long double>,
     OrderedOrthometricAmplitude<double>,
     {"h", false, "3", ORBELIN_CHART_WORD("PulsarChart", "orthometrische Amplitude"), 1e6L, "µs", ""}, "h3"},
    {ConstraintId::OrthometricRatio, ParameterId::OrthometricRatio, "STIG", "STIG", "ς", "orthometric ratio",
     constraint_needs::Projected, constraint_colours::Yellow, ConstraintKind::Locus, OrderedOrthometricRatio<long double>,
     OrderedOrthometricRatio<double>,
     {"ς", false, "", ORBELIN_CHART_WORD("PulsarChart", "orthometrisches Verhältnis"), 1, "", ""}, "stig"},
    {ConstraintId::MassRatio, std::nullopt, "R", "R", "R", "mass ratio", {}, constraint_colours::Wine,
     ConstraintKind::Locus, FromRelation<MassRatio<long double>, long double>,
     FromRelation<MassRatio<double>, double>,
     {"R", false, "", ORBELIN_CHART_WORD("PulsarChart", "Massenverhältnis"), 1, "", ""}, "mass-ratio"},
    {ConstraintId::MassFunction, std::nullopt, "", "mass-function", "f", "mass function", constraint_needs::Projected,
     constraint_colours::Grey, ConstraintKind::ExcludedRegion, FromRelation<EdgeOnMassFunctionMsun<long double>, long double>,
     FromRelation<EdgeOnMassFunctionMsun<double>, double>,
     {"f", false, "", ORBELIN_CHART_WORD("PulsarChart", "Massenfunktion"), 1, "Msun", ""}, "mass-function"},
    {ConstraintId::OrbitDeformationRadial, ParameterId::OrbitDeformationRadial, "DR", "DR", "δr", "radial orbit deformation",
     constraint_needs::Period, constraint_colours::Indigo, ConstraintKind::Locus,
     FromRelation<higher_order::OrbitDeformationRadial<long double>, long double>,
     FromRelation<higher_order::OrbitDeformationRadial<double>, double>,
     {"δ", false, "r", ORBELIN_CHART_WORD("PulsarChart", "radiale Bahnverformung"), 1e6L, "", "−6"}, "dr", false, true},
    {ConstraintId::OrbitDeformationAngular, ParameterId::OrbitDeformationAngular, "DTH", "DTH", "δθ",
     "angular orbit deformation", constraint_needs::Period, constraint_colours::Olive, ConstraintKind::Locus,
     FromRelation<higher_order::OrbitDeformationAngular<long double>, long double>,
     FromRelation<higher_order::OrbitDeformationAngular<double>, double>,
     {"δ", false, "θ", ORBELIN_CHART_WORD("PulsarChart", "Bahnverformung im Winkel"), 1e6L, "", "−6"}, "dth", false,
     true},
}};

constexpr const Constraint& ConstraintOf(ConstraintId id)
{
    return Constraints[static_cast<std::size_t>(id)];
}

static_assert([] {
    for (std::size_t i = 0; i < Constraints.size(); ++i)
        if (static_cast<std::size_t>(Constraints[i].id) != i)
            return false;
    return true;
}(), "Constraints must be indexed by ConstraintId");

// A constraint with the value it is held to, in the units of its prediction.
struct MeasuredConstraint {
    const Constraint* constraint = nullptr;
    Measurement measurement;
};

// The constraints a system provides, in table order: each locus whose
// parameter is measured (sigma > 0) and whose orbit parameters are present,
// the mass ratio when massRatio (or else the file's MASS_Q) is measured, and
// the mass function region
// whenever the orbit has a period and a projected axis (its sigma follows
// from theirs and may be 0).
// Rows measured only beyond first order are left out at first order.
std::vector<MeasuredConstraint> MeasuredConstraints(const BinarySystem& system,
                                                    const std::optional<Measurement>& massRatio = std::nullopt,
                                                    RelationOrder order = RelationOrder::First);

// The constraint whose key is given ("OMDOT", "R", ...), or null.
const Constraint* ConstraintWithKey(const char* key);

// The constraint whose row key is given ("OMDOT", "R", "mass-function"), or null.
const Constraint* ConstraintWithRowKey(std::string_view rowKey);

// Whether a list of row keys hides the constraint's locus (or region): the
// one rule for the window's legend, its chart and orbelin-chart's --hide.
bool IsHiddenBy(const std::vector<std::string>& hiddenKeys, const Constraint& constraint);

// The effects a system measures, as its loci are drawn and its masses solved:
// the mass ratio when it is given, and the observed PBDOT less its Galactic
// and kinematic correction (sigmas combined) when one is given.
struct EffectCorrections {
    std::optional<Measurement> massRatio;       // m_P / m_C, from a double pulsar's two orbits
    std::optional<Measurement> pbdotCorrection; // s/s, subtracted from the observed PBDOT
    Relations relations;                        // the predictions' order and moment of inertia
};
std::vector<MeasuredConstraint> MeasuredEffects(const BinarySystem& system, const EffectCorrections& corrections);
