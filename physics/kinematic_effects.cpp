#include "physics/kinematic_effects.h"

#include <cmath>

using namespace constants;
using namespace galaxy;

void EclipticToEquatorial(long double lambda, long double beta, long double obliquityArcsec, long double& alpha,
                          long double& delta)
{
    const long double e = obliquityArcsec / 3600 * RadiansPerDegree;
    const long double x = std::cos(beta) * std::cos(lambda);
    const long double y = std::cos(beta) * std::sin(lambda) * std::cos(e) - std::sin(beta) * std::sin(e);
    const long double z = std::cos(beta) * std::sin(lambda) * std::sin(e) + std::sin(beta) * std::cos(e);
    alpha = std::atan2(y, x);
    delta = std::atan2(z, std::hypot(x, y));
}

GalacticDirection GalacticOf(long double alpha, long double delta)
{
    const long double aP = PoleRightAscension * RadiansPerDegree, dP = PoleDeclination * RadiansPerDegree;
    const long double lNcp = CelestialPoleLongitude * RadiansPerDegree;
    const long double sinB = std::sin(delta) * std::sin(dP) + std::cos(delta) * std::cos(dP) * std::cos(alpha - aP);
    // cos b sin(l_NCP - l) and cos b cos(l_NCP - l)
    const long double s = std::cos(delta) * std::sin(alpha - aP);
    const long double c = std::sin(delta) * std::cos(dP) - std::cos(delta) * std::sin(dP) * std::cos(alpha - aP);
    long double l = lNcp - std::atan2(s, c);
    l = std::fmod(l, 2 * Pi);
    if (l < 0)
        l += 2 * Pi;
    return {l, std::atan2(sinB, std::hypot(s, c))};
}

GalacticDirection GalacticOf(const SkyPosition& position, long double obliquityArcsec)
{
    long double alpha = position.longitude, delta = position.latitude;
    if (position.frame == SkyFrame::Ecliptic)
        EclipticToEquatorial(position.longitude, position.latitude, obliquityArcsec, alpha, delta);
    return GalacticOf(alpha, delta);
}
