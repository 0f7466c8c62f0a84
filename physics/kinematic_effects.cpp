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

long double ShklovskiiFraction(long double properMotionRadPerS, long double distanceKpc)
{
    return properMotionRadPerS * properMotionRadPerS * distanceKpc * MetresPerKiloparsec / SpeedOfLight;
}

long double PlanarGalacticFraction(const GalacticDirection& direction, long double distanceKpc, long double r0Kpc,
                                   long double theta0KmPerS)
{
    const long double cosL = direction.cosL, sinL = direction.sinL, cosB = direction.cosB;
    const long double beta = distanceKpc / r0Kpc * cosB - cosL;
    const long double theta = theta0KmPerS * 1000;
    return -theta * theta / (SpeedOfLight * r0Kpc * MetresPerKiloparsec) * cosB * (cosL + beta / (sinL * sinL + beta * beta));
}

long double VerticalGalacticFraction(const GalacticDirection& direction, long double distanceKpc, VerticalLaw law)
{
    const long double sinB = direction.sinB;
    const long double z = std::fabs(distanceKpc * sinB); // kpc
    long double kzOverC = 0;                               // s^-1
    if (law == VerticalLaw::Lazaridis2009) {
        // K_z = [2.27 z + 3.68 (1 - exp(-4.31 z))] 1e-9 cm s^-2, z in kpc.
        // The fit's coefficients have three digits: 1 - exp(-4.31 z) in double
        // is ample, and several times cheaper than in extended precision (it
        // is worked out at every step of the kinematic distance's search);
        // expm1 keeps it exact to the last digits close to the plane.
        const long double rise = -std::expm1(-4.31 * static_cast<double>(z));
        const long double kz = (2.27L * z + 3.68L * rise) * 1e-11L; // m s^-2
        kzOverC = kz / SpeedOfLight;
    } else {
        // K_z / c = 1.08e-19 s^-1 [1.25 z / sqrt(z^2 + 0.0324) + 0.58 z], z in kpc.
        kzOverC = 1.08e-19L * (1.25L * z / std::sqrt(z * z + 0.0324L) + 0.58L * z);
    }
    return -kzOverC * std::fabs(sinB);
}
