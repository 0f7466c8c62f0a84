#pragma once

// The physical and mathematical constants of the program, each defined once.
// They sit beside the par-file reader, the lowest layer, so that the reader
// (which turns degrees into radians) and all of the physics share them.
// Extended precision: every value is what the relations compute with.

namespace constants {

inline constexpr long double Pi = 3.141592653589793238463L;
// 2 pi, which in extended precision is the same value as 6.283185307179586477L.
inline constexpr long double TwoPi = 2 * Pi;
inline constexpr long double DegreesPerRadian = 180 / Pi;
inline constexpr long double RadiansPerDegree = Pi / 180;

inline constexpr long double SecondsPerHour = 3600;
inline constexpr long double SecondsPerDay = 86400;
// The Julian year of 365.25 days (IAU), the year of OMDOT and of proper
// motions in timing models.
inline constexpr long double JulianYearSeconds = 365.25L * SecondsPerDay;

// The speed of light, m/s, exact by the SI's definition of the metre.
inline constexpr long double SpeedOfLight = 299792458;

// G * Msun / c^3: the Sun's mass expressed as a time, seconds. From the IAU
// 2015 nominal solar mass parameter GM = 1.3271244e20 m^3/s^2 (IAU 2015
// Resolution B3) and c = 299792458 m/s (exact by the SI): GM / c^3.
inline constexpr long double SunMassTime = 4.925490947e-6L;

// The Newtonian constant of gravitation, m^3 kg^-1 s^-2 (CODATA 2018). Only
// the relations that take a moment of inertia in SI units need it; every
// other relation reads the Sun's mass as the time SunMassTime.
inline constexpr long double GravitationalConstant = 6.67430e-11L;

// The Sun's mass in kilograms as the relations see it: GM / G with GM =
// SunMassTime c^3, so that a mass in kilograms and one in SunMassTime agree.
inline constexpr long double SunMassKg = SunMassTime * SpeedOfLight * SpeedOfLight * SpeedOfLight / GravitationalConstant;

// One kiloparsec in metres: 1 pc = (648000 / pi) au with the astronomical
// unit of 149 597 870 700 m (IAU 2012 Resolution B2).
inline constexpr long double MetresPerKiloparsec = 3.0856775814913673e19L;

// One milliarcsecond per Julian year in radians per second.
inline constexpr long double MasPerYear = RadiansPerDegree / 3600 / 1000 / JulianYearSeconds;

} // namespace constants
