#include "params/classic_system.h"

namespace {

constexpr long double HoursPerDay = 24;
constexpr long double MillisecondsPerSecond = 1000;
// The grid's decay unit; the grid holds the decrease as a positive number.
constexpr long double DecayUnit = 1e-12L;

} // namespace

BinarySystem ClassicSystem(const BinaryParameters& values, const BinaryParameters& sigmas)
{
    BinarySystem system;
    system[ParameterId::OrbitalPeriod] =
        Measurement{values.periodHours / HoursPerDay, sigmas.periodHours / HoursPerDay};
    system[ParameterId::Eccentricity] = Measurement{values.eccentricity, sigmas.eccentricity};
    system[ParameterId::PeriastronAdvance] = Measurement{values.advanceDegPerYear, sigmas.advanceDegPerYear};
    system[ParameterId::TimeDilation] =
        Measurement{values.gammaMs / MillisecondsPerSecond, sigmas.gammaMs / MillisecondsPerSecond};
    system[ParameterId::OrbitalPeriodDecay] =
        Measurement{0 - values.periodDecay * DecayUnit, sigmas.periodDecay * DecayUnit}; // 0 - 0 is +0
    return system;
}
