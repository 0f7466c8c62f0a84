#include "physics/kinematic_correction.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr long double FarthestKpc = 30;

// What the terms depend on, in SI apart from distances (kpc).
struct Inputs {
    long double periodSeconds = 0;
    GalacticDirection direction;
    Measurement properMotion; // rad/s
    galaxy::RotationConstants rotation{};
    VerticalLaw vertical = VerticalLaw::Lazaridis2009;
};

struct Terms {
    long double shklovskii, galactic;
};

// The terms at the distance d, the planar term's factor (PlanarGalacticFactorIn
// of R0 and Theta0) given.
Terms termsAt(const Inputs& in, long double d, long double mu, long double r0, long double planarFactor)
{
    return {in.periodSeconds * ShklovskiiFraction(mu, d),
            in.periodSeconds * (PlanarGalacticFractionWith(in.direction, d, r0, planarFactor)
                                + VerticalGalacticFraction(in.direction, d, in.vertical))};
}

long double planarFactorOf(const Inputs& in)
{
    return PlanarGalacticFactorIn(in.direction, in.rotation.distanceKpc, in.rotation.speedKmPerS);
}

// The first-order change of the terms with each input, times its sigma.
struct Spread {
    long double shklovskii = 0, galactic = 0, total = 0; // variances
};

// Central differences in each of d, mu, R0 and Theta0.
void addSpread(Spread& spread, const Inputs& in, long double d, long double sigmaD, bool withDistance)
{
    const long double mu = in.properMotion.value, r0 = in.rotation.distanceKpc, theta = in.rotation.speedKmPerS;
    struct Input {
        long double d, mu, r0, theta, sigma;
    };
    const auto step = [](long double x) { return std::max(std::fabs(x), 1e-3L) * 1e-6L; };
    const Input inputs[] = {{withDistance ? step(d) : 0, 0, 0, 0, sigmaD},
                            {0, step(mu), 0, 0, in.properMotion.sigma},
                            {0, 0, step(r0), 0, in.rotation.distanceSigmaKpc},
                            {0, 0, 0, step(theta), in.rotation.speedSigmaKmPerS}};
    // Only the distance moves the vertical term, whose exponential is the
    // dearest part: the other inputs' differences leave it out. A term an
    // input does not move is the same on both sides, worked out once.
    std::optional<long double> shklovskiiHere, planarHere;
    const auto here = [&](std::optional<long double>& term, auto work) {
        if (!term)
            term = work();
        return *term;
    };
    const auto movingTerms = [&](const Input& h, long double sign) {
        if (h.d != 0)
            return termsAt(in, d + sign * h.d, mu, r0, planarFactorOf(in));
        const auto shklovskii = [&](long double m) { return in.periodSeconds * ShklovskiiFraction(m, d); };
        const auto planar = [&](long double r, long double t) {
            return in.periodSeconds * PlanarGalacticFraction(in.direction, d, r, t);
        };
        return Terms{h.mu != 0 ? shklovskii(mu + sign * h.mu) : here(shklovskiiHere, [&] { return shklovskii(mu); }),
                     h.r0 != 0 || h.theta != 0 ? planar(r0 + sign * h.r0, theta + sign * h.theta)
                                               : here(planarHere, [&] { return planar(r0, theta); })};
    };
    for (const Input& h : inputs) {
        const long double width = h.d + h.mu + h.r0 + h.theta;
        if (width == 0 || h.sigma == 0)
            continue;
        const Terms up = movingTerms(h, 1);
        const Terms down = movingTerms(h, -1);
        const long double s = (up.shklovskii - down.shklovskii) / (2 * width) * h.sigma;
        const long double g = (up.galactic - down.galactic) / (2 * width) * h.sigma;
        spread.shklovskii += s * s;
        spread.galactic += g * g;
        spread.total += (s + g) * (s + g);
    }
}

// x as an ostream prints a double by default (%g with `digits` significant
// digits), without a stream's locale work: the model's text is written for
// every solve.
std::string shortNumber(long double x, int digits)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(x), std::chars_format::general, digits).ptr;
    return std::string(text, end);
}

std::string modelText(const GalaxyModel& model)
{
    const galaxy::RotationConstants& r = model.rotation;
    // Appended to one string with room for it all, where a chain of + would
    // allocate as it grows.
    std::string text;
    text.reserve(192);
    text += "Galactic rotation after Damour & Taylor 1991 with R0 = ";
    text += shortNumber(r.distanceKpc, 6);
    text += " ± ";
    text += shortNumber(r.distanceSigmaKpc, 6);
    text += " kpc, Theta0 = ";
    text += shortNumber(r.speedKmPerS, 6);
    text += " ± ";
    text += shortNumber(r.speedSigmaKmPerS, 6);
    text += " km/s (";
    text += r.source;
    text += "); vertical K_z of ";
    text += model.vertical == VerticalLaw::Lazaridis2009 ? "Lazaridis et al. 2009" : "Nice & Taylor 1995";
    return text;
}

std::string number(long double x)
{
    return shortNumber(x, 4);
}

// The position and proper motion, or why they are missing.
std::optional<Inputs> inputsOf(const BinarySystem& system, const GalaxyModel& model, std::string& why,
                               const std::optional<GalacticDirection>& direction = std::nullopt)
{
    const Astrometry& a = system.astrometry;
    const auto& period = system[ParameterId::OrbitalPeriod];
    if (!period || !system[ParameterId::OrbitalPeriodDecay])
        return std::nullopt;
    if (!a.position) {
        why = "No position (RAJ and DECJ, or ELONG and ELAT)";
        return std::nullopt;
    }
    if (!a.properMotion) {
        why = "No proper motion (PMRA and PMDEC, or PMELONG and PMELAT)";
        return std::nullopt;
    }
    Inputs in;
    in.periodSeconds = period->value * constants::SecondsPerDay;
    in.direction = direction ? *direction : GalacticOf(*a.position, a.obliquityArcsec);
    // The total proper motion is the same in either frame.
    const Measurement lon = a.properMotion->longitude, lat = a.properMotion->latitude;
    const long double mu = std::hypot(lon.value, lat.value);
    const long double sigma = mu > 0 ? std::hypot(lon.value * lon.sigma, lat.value * lat.sigma) / mu
                                     : std::hypot(lon.sigma, lat.sigma);
    in.properMotion = {mu * constants::MasPerYear, sigma * constants::MasPerYear};
    in.rotation = model.rotation;
    in.vertical = model.vertical;
    return in;
}

// The distance to use, kpc, and where it comes from; notes on what is refused.
std::optional<Measurement> distanceOf(const BinarySystem& system, const KinematicOptions& options, std::string& source,
                                      std::vector<std::string>& notes)
{
    if (options.distance) {
        source = "--distance";
        return options.distance;
    }
    const Astrometry& a = system.astrometry;
    if (a.distance && a.distance->value > 0) {
        source = "DIST";
        return a.distance;
    }
    if (!a.parallax)
        return std::nullopt;
    const Measurement px = *a.parallax;
    if (!(px.value > 0)) {
        notes.push_back("PX = " + number(px.value) + " mas is not positive: it gives no distance.");
        return std::nullopt;
    }
    if (px.sigma > 0 && px.value / px.sigma < 5)
        notes.push_back("PX is measured to less than 5 sigma (" + number(px.value / px.sigma)
                        + "): the distance 1/PX and its first-order sigma are rough.");
    source = "PX";
    return Measurement{1 / px.value, px.sigma / (px.value * px.value)};
}

// Where the distance puts the pulsar higher above the plane than the
// vertical law was fitted for.
std::string heightNote(const GalacticDirection& direction, long double distanceKpc)
{
    const long double z = std::fabs(distanceKpc * direction.sinB);
    if (!(z > VerticalLawFittedHeightKpc))
        return {};
    return "At " + number(distanceKpc) + " kpc the pulsar lies " + number(z) +
           " kpc from the Galactic plane, beyond the heights the vertical law was fitted for (about " +
           number(VerticalLawFittedHeightKpc) + " kpc): its term there is an extrapolation.";
}

// Whether observed - Shklovskii - Galactic - predicted is at most 0 at d,
// from the terms in double; nothing where their rounding could turn the
// sign. The bound is generous: every piece the terms add or cancel counts
// at its own size, with the planar term's 1 / (sin^2 l + beta^2) (which
// grows without bound towards the Galactic centre) taken on beta's rounding
// as well, and double's rounding of them all is far below a billionth.
// planarFactor is PlanarGalacticFactorIn in double.
std::optional<bool> excessAtMostZeroInDouble(const Inputs& in, long double observed, long double predicted, long double d,
                                             double planarFactor)
{
    const double period = static_cast<double>(in.periodSeconds), distance = static_cast<double>(d);
    const double r0 = static_cast<double>(in.rotation.distanceKpc);
    const double shklovskii = period * ShklovskiiFractionIn(static_cast<double>(in.properMotion.value), distance);
    const double planar = period * PlanarGalacticFractionWith(in.direction, distance, r0, planarFactor);
    const double vertical = period * VerticalGalacticFractionIn(in.direction, distance, in.vertical);
    const double excess = static_cast<double>(observed) - shklovskii - (planar + vertical) - static_cast<double>(predicted);
    // The planar term's pieces: its factor times cos l and beta / (sin^2 l + beta^2).
    const double cosL = static_cast<double>(in.direction.cosL), sinL = static_cast<double>(in.direction.sinL);
    const double along = distance / r0 * static_cast<double>(in.direction.cosB);
    const double beta = along - cosL, denominator = sinL * sinL + beta * beta;
    const double pieces = std::fabs(cosL) + (std::fabs(beta) + std::fabs(along) + std::fabs(cosL)) / denominator;
    const double scale = std::fabs(static_cast<double>(observed)) + std::fabs(static_cast<double>(predicted)) +
                         std::fabs(shklovskii) + std::fabs(vertical) + std::fabs(period * planarFactor) * pieces;
    if (!std::isfinite(excess) || !std::isfinite(scale) || !(std::fabs(excess) > 1e-9 * scale))
        return std::nullopt;
    return excess <= 0;
}

} // namespace

std::optional<Measurement> FileDistance(const BinarySystem& system)
{
    std::string source;
    std::vector<std::string> notes;
    return distanceOf(system, {}, source, notes);
}

KinematicCorrection KinematicCorrectionOf(const BinarySystem& system, const KinematicOptions& options,
                                          const std::optional<Measurement>& given)
{
    KinematicCorrection k;
    k.model = modelText(options.model);
    std::string why;
    const std::optional<Inputs> in = inputsOf(system, options.model, why);
    if (in)
        k.direction = in->direction;
    std::string source;
    const std::optional<Measurement> d = in ? distanceOf(system, options, source, k.notes) : std::nullopt;
    if (in && !d)
        why = "No distance (PX, DIST, or --distance)";
    if (in && d) {
        const Measurement observed = *system[ParameterId::OrbitalPeriodDecay];
        const Terms t = termsAt(*in, d->value, in->properMotion.value, in->rotation.distanceKpc, planarFactorOf(*in));
        Spread spread;
        addSpread(spread, *in, d->value, d->sigma, true);
        KinematicTerms terms;
        terms.distance = {d->value, d->sigma};
        terms.distanceSource = source;
        terms.galacticLongitude = {in->direction.longitude * constants::DegreesPerRadian, 0};
        terms.galacticLatitude = {in->direction.latitude * constants::DegreesPerRadian, 0};
        terms.properMotion = {in->properMotion.value / constants::MasPerYear, in->properMotion.sigma / constants::MasPerYear};
        terms.shklovskii = {t.shklovskii, std::sqrt(spread.shklovskii)};
        terms.galactic = {t.galactic, std::sqrt(spread.galactic)};
        terms.total = {t.shklovskii + t.galactic, std::sqrt(spread.total)};
        terms.observed = {observed.value, observed.sigma};
        k.terms = terms;
        if (const std::string note = heightNote(in->direction, d->value); !note.empty())
            k.notes.push_back(note);
    }
    if (given) {
        k.subtracted = given;
        k.given = true;
        if (k.terms)
            k.terms->total = {given->value, given->sigma};
        k.notes.push_back("The PBDOT correction given replaces the Shklovskii and Galactic terms.");
    } else if (k.terms && options.enabled) {
        k.subtracted = Measurement{k.terms->total.value, k.terms->total.sigma};
    } else if (!options.enabled && k.terms) {
        k.notes.push_back("The kinematic correction is switched off.");
    } else if (!why.empty()) {
        k.notes.push_back(why + ": no Shklovskii or Galactic terms are subtracted from PBDOT.");
    }
    if (k.terms) {
        const long double sub = k.subtracted ? k.subtracted->value : 0, subSigma = k.subtracted ? k.subtracted->sigma : 0;
        k.terms->intrinsic = {k.terms->observed.value - sub, std::hypot(k.terms->observed.sigma, subSigma)};
    }
    return k;
}

KinematicDistances KinematicDistanceRoots(const BinarySystem& system, const GalaxyModel& model, Estimate predicted,
                                          std::string& why, const std::optional<GalacticDirection>& direction)
{
    KinematicDistances result;
    const std::optional<Inputs> in = inputsOf(system, model, why, direction);
    if (!in)
        return result;
    const Measurement observed = *system[ParameterId::OrbitalPeriodDecay];
    const long double planarFactor = planarFactorOf(*in);
    const auto excess = [&](long double d) {
        const Terms t = termsAt(*in, d, in->properMotion.value, in->rotation.distanceKpc, planarFactor);
        return observed.value - t.shklovskii - t.galactic - predicted.value;
    };
    // The excess's sigma at d: from the observed and predicted decays and the
    // terms' other inputs.
    const auto excessSigma = [&](long double d) {
        Spread spread;
        addSpread(spread, *in, d, 0, false);
        return std::sqrt(observed.sigma * observed.sigma + predicted.sigma * predicted.sigma + spread.total);
    };
    // Every change of sign on a grid of doublings from 1 pc to 2 kpc, then
    // of steps of 2 kpc to 30 kpc: the excess is a straight line in d plus
    // Galactic terms that change on the scale of several kiloparsecs (the
    // Sun's distance from the centre), so it turns back at most once
    // between two points. False position then closes in on each.
    std::vector<long double> grid;
    grid.reserve(32); // 11 doublings and 15 steps, allocated once
    for (long double d = 1e-3L; d < 2; d *= 2)
        grid.push_back(d);
    for (long double d = 2; d <= FarthestKpc; d += 2)
        grid.push_back(d);
    // The grid's signs are taken in double where its rounding cannot turn
    // them, and the excess in extended precision only where a root search or
    // a comparison with its sigma reads it: most of the grid is far from any
    // root, and the extended terms cost several times more.
    std::vector<long double> values(grid.size(), NAN);
    std::vector<bool> known(grid.size(), false);
    const auto valueAt = [&](std::size_t k) {
        if (!known[k])
            values[k] = excess(grid[k]), known[k] = true;
        return values[k];
    };
    const double planarFactorInDouble = PlanarGalacticFactorIn(in->direction, static_cast<double>(in->rotation.distanceKpc),
                                                               static_cast<double>(in->rotation.speedKmPerS));
    std::vector<bool> atMostZero(grid.size());
    for (std::size_t k = 0; k < grid.size(); ++k) {
        const std::optional<bool> sign =
            excessAtMostZeroInDouble(*in, observed.value, predicted.value, grid[k], planarFactorInDouble);
        atMostZero[k] = sign ? *sign : valueAt(k) <= 0;
    }
    std::vector<std::size_t> brackets; // index of each bracket's lower end
    for (std::size_t k = 1; k < grid.size(); ++k)
        if (atMostZero[k - 1] != atMostZero[k])
            brackets.push_back(k - 1);
    if (brackets.empty()) {
        why = "No distance up to " + number(FarthestKpc)
              + " kpc brings the intrinsic decay to general relativity's: the kinematic distance does not exist";
        return result;
    }
    std::vector<long double> rootSigmas; // of the excess, at each root
    for (const std::size_t k : brackets) {
        long double low = grid[k], high = grid[k + 1], fLow = valueAt(k), fHigh = valueAt(k + 1);
        // False position with the Illinois step: the excess is smooth in d (a
        // straight line plus the slowly bending Galactic terms), so it closes
        // in on the root in a handful of evaluations where halving would take
        // forty.
        long double d = (low + high) / 2;
        int side = 0;
        for (int i = 0; i < 64 && high - low > 1e-12L * high; ++i) {
            d = fHigh != fLow ? high - fHigh * (high - low) / (fHigh - fLow) : (low + high) / 2;
            if (!(d > low && d < high))
                d = (low + high) / 2;
            const long double fD = excess(d);
            if (fD == 0)
                break;
            if ((fD <= 0) == (fLow <= 0)) {
                low = d, fLow = fD;
                if (side == -1)
                    fHigh /= 2;
                side = -1;
            } else {
                high = d, fHigh = fD;
                if (side == 1)
                    fLow /= 2;
                side = 1;
            }
        }
        // sigma_d = sigma of the excess / |d excess / dd|.
        const long double h = d * 1e-6L;
        const long double slope = (excess(d + h) - excess(d - h)) / (2 * h);
        rootSigmas.push_back(excessSigma(d));
        result.roots.push_back(Estimate{d, rootSigmas.back() / std::fabs(slope)});
    }
    // Between two roots the excess may stay within its sigma of zero
    // throughout: the decays cannot tell the roots apart. The sigma there is
    // taken as the larger of the roots' (it grows with the distance, through
    // the proper motion's and the Galactic constants' sigmas, and is worked
    // out at the roots already).
    for (std::size_t r = 1; r < brackets.size(); ++r) {
        const long double sigma = std::max(rootSigmas[r - 1], rootSigmas[r]);
        bool within = true;
        for (std::size_t k = brackets[r - 1] + 1; k <= brackets[r] && within; ++k)
            within = std::fabs(valueAt(k)) <= sigma;
        if (within)
            result.spannedBySigma.push_back(r - 1);
    }
    return result;
}

std::optional<Estimate> KinematicDistance(const BinarySystem& system, const GalaxyModel& model, Estimate predicted,
                                          std::string& why, const std::optional<GalacticDirection>& direction)
{
    const KinematicDistances found = KinematicDistanceRoots(system, model, predicted, why, direction);
    if (found.roots.empty())
        return std::nullopt;
    return found.roots.front();
}
