#include "physics/timing_span.h"

#include "physics/test_deviation.h"

#include <cmath>

long double SpanYears(long double startMjd, long double finishMjd)
{
    return (finishMjd - startMjd) / 365.25L;
}

std::optional<long double> FileSpanYears(const BinarySystem& system)
{
    if (!system.startMjd || !system.finishMjd)
        return std::nullopt;
    return SpanYears(*system.startMjd, *system.finishMjd);
}

std::optional<long double> SpanExponent(ParameterId id)
{
    switch (id) {
    case ParameterId::CompanionMass:
    case ParameterId::ShapiroShape:
    case ParameterId::ShapiroShapeLog:
    case ParameterId::Inclination:
    case ParameterId::OrthometricAmplitude:
    case ParameterId::OrthometricH4:
    case ParameterId::OrthometricRatio:
        return -0.5L;
    case ParameterId::PeriastronAdvance:
    case ParameterId::TimeDilation:
    case ParameterId::SemiMajorAxisChange:
        return -1.5L;
    case ParameterId::OrbitalPeriodDecay:
        return -2.5L;
    default:
        return std::nullopt;
    }
}

namespace {

constexpr long double PeriodicExponent = -0.5L; // the parallax, the mass ratio
constexpr long double LinearExponent = -1.5L;   // the proper motion

void scale(Measurement& m, long double factor)
{
    m.sigma *= factor;
}

} // namespace

long double SpanFactor(const TimingSpan& span, long double exponent)
{
    return std::pow(span.years / span.fileYears, exponent);
}

BinarySystem ProjectedToSpan(const BinarySystem& system, const TimingSpan& span)
{
    BinarySystem projected = system;
    for (const ParameterFacts& facts : Parameters)
        if (auto& m = projected[facts.id])
            if (const std::optional<long double> exponent = SpanExponent(facts.id))
                scale(*m, SpanFactor(span, *exponent));
    Astrometry& astrometry = projected.astrometry;
    if (astrometry.parallax)
        scale(*astrometry.parallax, SpanFactor(span, PeriodicExponent));
    if (astrometry.properMotion) {
        const long double factor = SpanFactor(span, LinearExponent);
        scale(astrometry.properMotion->longitude, factor);
        scale(astrometry.properMotion->latitude, factor);
    }
    return projected;
}

MassSolutionOptions ProjectedToSpan(const MassSolutionOptions& options, const TimingSpan& span)
{
    MassSolutionOptions projected = options;
    if (projected.massRatio)
        scale(*projected.massRatio, SpanFactor(span, PeriodicExponent));
    return projected;
}

namespace {

const EffectTest* testOf(const MassSolution& solution, const std::string& key)
{
    for (const EffectTest& test : solution.tests)
        if (test.key == key)
            return &test;
    return nullptr;
}

// Timing for longer than this tells nothing a lecture needs; an effect that
// is no test by then is taken never to become one.
constexpr long double LongestSpanYears = 1e6L;

} // namespace

std::optional<TestOnset> TestOnsetOf(const BinarySystem& system, const MassSolutionOptions& options,
                                     const std::string& key, long double fileYears)
{
    if (!(fileYears > 0) || !std::isfinite(fileYears))
        return std::nullopt;
    const auto verdictAt = [&](long double years) -> std::optional<Verdict> {
        const TimingSpan span{fileYears, years};
        const MassSolution solution = SolveMasses(ProjectedToSpan(system, span), ProjectedToSpan(options, span));
        const EffectTest* test = testOf(solution, key);
        return test ? VerdictOf(*test) : std::nullopt;
    };
    if (verdictAt(fileYears) != Verdict::NotATestYet)
        return std::nullopt;

    if (verdictAt(LongestSpanYears) == Verdict::NotATestYet) {
        const MassSolution solution = SolveMasses(system, options);
        const bool corrected = key == "PBDOT" && solution.kinematic.subtracted &&
                               solution.kinematic.subtracted->sigma > 0;
        return TestOnset{std::nullopt, std::nullopt,
                         corrected ? TestOnset::Floor::KinematicTerms : TestOnset::Floor::Prediction,
                         corrected ? "the uncertainty of the kinematic terms subtracted from the "
                                                   "observed decay (the Galaxy's constants, and a distance that "
                                                   "is not the timing's parallax)"
                                                 : "the uncertainty of the prediction"};
    }

    // Doubling to a span at which it is a test, then halving the ratio of
    // the bracket's ends; the verdict changes once, since every sigma only
    // shrinks as the span grows while the values stay.
    long double notYet = fileYears, test = fileYears * 2;
    while (verdictAt(test) == Verdict::NotATestYet) {
        notYet = test;
        test *= 2;
    }
    while (test / notYet > 1.001L) {
        const long double middle = std::sqrt(notYet * test);
        (verdictAt(middle) == Verdict::NotATestYet ? notYet : test) = middle;
    }
    return TestOnset{test, test / fileYears, std::nullopt, {}};
}

SpanReport SpanReportOf(const BinarySystem& fileSystem, const MassSolutionOptions& options,
                        const MassSolution& solution, const std::optional<TimingSpan>& projection)
{
    SpanReport report{projection, {}};
    // Without a span of its own the file's is taken as the unit: the onset
    // then comes out as a multiple of it.
    const std::optional<long double> fileYears = FileSpanYears(fileSystem);
    // Projecting twice multiplies the powers of the spans' ratios, so the
    // search may start from the projected system at its span.
    const TimingSpan now = projection ? *projection : TimingSpan{fileYears.value_or(1), fileYears.value_or(1)};
    const BinarySystem system = ProjectedToSpan(fileSystem, now);
    const MassSolutionOptions projectedOptions = ProjectedToSpan(options, now);
    for (const EffectTest& test : solution.tests)
        if (VerdictOf(test) == Verdict::NotATestYet)
            if (std::optional<TestOnset> onset = TestOnsetOf(system, projectedOptions, test.key, now.years)) {
                if (onset->fromYears)
                    onset->fromSpanFactor = *onset->fromYears / now.fileYears;
                if (!fileYears)
                    onset->fromYears.reset();
                report.onsets.emplace_back(test.key, std::move(*onset));
            }
    return report;
}
