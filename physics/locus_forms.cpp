#include "physics/locus_forms.h"

#include "params/constants.h"

#include <algorithm>
#include <cmath>

namespace {

using Form = LocusForms::Form;
using LogPoint = LocusForms::LogPoint;

// Rays per decade of the mass ratio: a step of 1.58 in m_C / m_P. Newton's
// method finishes from anywhere this close to a crossing, and two loci
// that cross twice between rays still come close and turn back there.
constexpr double kRaysPerDecade = 5;
// h3 is followed from 1 - stig = 1e-6 (1 - sin i = 5e-13, far closer to
// edge-on than any timing fit, and far enough from it for double precision
// to keep sin i below 1) at this many points a decade, to stig = 0.9; from
// there on at kRaysPerDecade points a decade of the companion mass.
constexpr int kEdgeOnDecades = 6;
constexpr double kEdgeOnPerDecade = 4;
constexpr double kLastEdgeOnStig = 0.9;
// Steps of regula falsi along the rays between two that bracket a crossing
// of two ray forms: from a bracket of a ray step to far inside a thousandth
// of it.
constexpr int kRayRootSteps = 12;
// ... or until the loci are this close along the ray, in ln M: Newton's
// method finishes in extended precision.
constexpr double kRayRootDifference = 1e-9;

// How the prediction scales along a ray, value = A g(rho) M^alpha with
// g = rho^p (1 + rho)^q (1 + 2 rho)^r (m_P = M / (1 + rho), m_C = M rho / (1 + rho)):
// omdot ~ M^(2/3); gamma ~ m_C (m_P + 2 m_C) M^(-4/3); PBDOT ~ m_P m_C M^(-1/3);
// r ~ m_C; s ~ M^(2/3) / m_C. The tests check each against the prediction.
struct Scaling {
    double alpha;
    int p, q, r;
};
std::optional<Scaling> scalingOf(ConstraintId id)
{
    switch (id) {
    case ConstraintId::PeriastronAdvance: return Scaling{2.0 / 3, 0, 0, 0};
    case ConstraintId::TimeDilation: return Scaling{2.0 / 3, 1, -2, 1};
    case ConstraintId::OrbitalPeriodDecay: return Scaling{5.0 / 3, 1, -2, 0};
    case ConstraintId::ShapiroRange: return Scaling{1, 1, -1, 0};
    case ConstraintId::ShapiroShape:
    case ConstraintId::OrthometricRatio: return Scaling{-1.0 / 3, -1, 1, 0};
    default: return std::nullopt;
    }
}

// sin i from the orthometric ratio, stig = s / (1 + sqrt(1 - s^2)).
double sineOfStig(double stig)
{
    return 2 * stig / (1 + stig * stig);
}

// The scale of the ray form: ln(value / A), A from the prediction at the
// reference masses m_P = m_C = 1/2 (M = 1, rho = 1, g = 2^q 3^r). Empty
// where the value and the prediction differ in sign. The first-order
// relations are these power laws exactly; beyond first order a relation
// departs from its law by a factor 1 + O(beta^2) that grows with the mass,
// so the scale is taken again where the locus crosses the ray of equal
// masses: the form is then exact there, and off elsewhere only by how that
// factor changes with the mass ratio (a few parts in a million for the
// Double Pulsar), well inside what Newton's method starts from.
std::optional<double> lnScaleOf(PredictionInDouble predict, const PredictionContext& context, double value,
                                const Scaling& s)
{
    const double reference = predict(context, 0.5, 0.5);
    const double ratio = value / reference;
    if (!(ratio > 0) || !std::isfinite(ratio))
        return std::nullopt;
    const double lnScale = std::log(ratio) + s.q * std::log(2.0) + s.r * std::log(3.0);
    if (context.order == RelationOrder::First)
        return lnScale;
    const double lnMass = (lnScale - s.q * std::log(2.0) - s.r * std::log(3.0)) / s.alpha;
    const double mass = std::exp(lnMass);
    const double onLocus = value / predict(context, mass / 2, mass / 2);
    if (!(onLocus > 0) || !std::isfinite(onLocus))
        return lnScale;
    return std::log(onLocus) + s.alpha * lnMass + s.q * std::log(2.0) + s.r * std::log(3.0);
}

MassPoint massesOf(LogPoint p)
{
    const double mass = std::exp(p.lnMass), rho = std::exp(p.lnRho);
    return {mass / (1 + rho), mass * rho / (1 + rho)};
}

bool inside(const MassRange& range, MassPoint m)
{
    return m.m1 >= range.pulsarMin && m.m1 <= range.pulsarMax && m.m2 >= range.companionMin && m.m2 <= range.companionMax;
}

LogPoint between(LogPoint x, LogPoint y, double t)
{
    return {x.lnRho + t * (y.lnRho - x.lnRho), x.lnMass + t * (y.lnMass - x.lnMass)};
}

// Along points of one locus, the other's difference d from it (NaN where it
// has none): a guess at each change of sign, interpolated between the two
// points by interpolate(p0, d0, p1, d1), and at the three
// points round each place where |d| comes close and turns back. Each is
// placed by place(point): onto the locus of the simpler form, so that a
// guess beside sin i = 1 lies where both predictions are defined.
template <class Place, class Interpolate>
void guessesAlong(const std::vector<LogPoint>& along, const std::vector<double>& d, const MassRange& range,
                  Place place, Interpolate interpolate, std::vector<MassPoint>& guesses)
{
    const auto add = [&](LogPoint p) {
        const MassPoint m = massesOf(place(p));
        if (inside(range, m))
            guesses.push_back(m);
    };
    for (std::size_t k = 1; k < along.size(); ++k) {
        const bool finite = std::isfinite(d[k - 1]) && std::isfinite(d[k]);
        if (finite && (d[k - 1] < 0) != (d[k] < 0))
            add(interpolate(along[k - 1], d[k - 1], along[k], d[k]));
        // Close: within what the difference changes by to a neighbour, as
        // far as it could dip below zero between them. A minimum far from
        // zero (loci that approach and part again) needs no guess.
        if (k + 1 < along.size() && finite && std::isfinite(d[k + 1]) && (d[k - 1] < 0) == (d[k] < 0) &&
            (d[k] < 0) == (d[k + 1] < 0) && std::fabs(d[k]) < std::fabs(d[k - 1]) && std::fabs(d[k]) <= std::fabs(d[k + 1]) &&
            std::fabs(d[k]) <= std::max(std::fabs(d[k - 1] - d[k]), std::fabs(d[k + 1] - d[k])))
            for (std::size_t j = k - 1; j <= k + 1; ++j)
                add(along[j]);
    }
}

// The point of the h3 locus at an orthometric ratio: h3 = Tsun m_C stig^3
// gives the companion mass, and sin i the total mass through the Shapiro
// shape's form; nothing where the pulsar mass would not be positive.
std::optional<LogPoint> amplitudePoint(const PredictionContext& context, double h3, double stig)
{
    const double companion = h3 / (static_cast<double>(constants::SunMassTime) * stig * stig * stig);
    const auto lnScale = lnScaleOf(ConstraintOf(ConstraintId::ShapiroShape).predictInDouble, context,
                                   sineOfStig(stig), *scalingOf(ConstraintId::ShapiroShape));
    if (!lnScale)
        return std::nullopt;
    // s = A M^(2/3) / m_C: ln M = (ln(s / A) + ln m_C) * 3/2.
    const double lnMass = 1.5 * (*lnScale + std::log(companion));
    const double pulsar = std::exp(lnMass) - companion;
    if (!(pulsar > 0))
        return std::nullopt;
    return LogPoint{std::log(companion / pulsar), lnMass};
}

// The h3 locus, followed along its orthometric ratio.
std::vector<LogPoint> followedAmplitude(const PredictionContext& context, double h3, double lnRayStep,
                                       const MassRange& range)
{
    std::vector<LogPoint> points;
    if (!(h3 > 0))
        return points;
    const auto at = [&](double stig) { return amplitudePoint(context, h3, stig); };
    const double tsun = static_cast<double>(constants::SunMassTime);
    // The orthometric ratios: from edge-on in decades of 1 - stig, then in
    // steps of the companion mass.
    std::vector<double> stigs;
    for (double u = -kEdgeOnDecades; 1 - std::pow(10.0, u) > kLastEdgeOnStig; u += 1 / kEdgeOnPerDecade)
        stigs.push_back(1 - std::pow(10.0, u));
    const double lastCompanion = static_cast<double>(range.companionMax);
    for (double lnCompanion = std::log(h3 / (tsun * kLastEdgeOnStig * kLastEdgeOnStig * kLastEdgeOnStig));
         lnCompanion <= std::log(lastCompanion) + lnRayStep; lnCompanion += lnRayStep)
        stigs.push_back(std::cbrt(h3 / (tsun * std::exp(lnCompanion))));
    // Between two points further apart than a ray step, or where the masses
    // stop being positive, the ratio is halved again: the locus turns
    // steeply close to the axis of the companion mass.
    const auto refine = [&](auto& self, double s0, const std::optional<LogPoint>& p0, double s1,
                            const std::optional<LogPoint>& p1, int depth) -> void {
        if (depth == 0 || (!p0 && !p1))
            return;
        if (p0 && p1 && std::fabs(p1->lnRho - p0->lnRho) <= lnRayStep && std::fabs(p1->lnMass - p0->lnMass) <= lnRayStep)
            return;
        const double mid = (s0 + s1) / 2;
        const std::optional<LogPoint> pm = at(mid);
        self(self, s0, p0, mid, pm, depth - 1);
        if (pm)
            points.push_back(*pm);
        self(self, mid, pm, s1, p1, depth - 1);
    };
    constexpr int kRefinements = 12;
    std::optional<LogPoint> last;
    for (std::size_t k = 0; k < stigs.size(); ++k) {
        const std::optional<LogPoint> p = at(stigs[k]);
        if (k > 0)
            refine(refine, stigs[k - 1], last, stigs[k], p, kRefinements);
        if (p)
            points.push_back(*p);
        last = p;
    }
    return points;
}

} // namespace

// Logarithms of 1 + rho are taken by log, several times faster than log1p:
// its rounding for rho close to 0 is far below what a guess needs.
std::shared_ptr<const LocusForms::Rays> LocusForms::raysOf(const MassRange& range)
{
    // The rays depend on the range alone, and a thread's solves nearly all
    // search the same one: its last rays are kept, and cost a solve a
    // twentieth of its time when worked out again.
    thread_local MassRange lastRange{};
    thread_local std::shared_ptr<const Rays> lastRays;
    if (lastRays && lastRange.pulsarMin == range.pulsarMin && lastRange.pulsarMax == range.pulsarMax &&
        lastRange.companionMin == range.companionMin && lastRange.companionMax == range.companionMax)
        return lastRays;
    auto rays = std::make_shared<Rays>();
    // A range from 0 is sampled from a ten-thousandth of its top: the rays
    // need a ratio to end at.
    const auto floor = [](long double min, long double max) { return min > 0 ? min : max * 1e-4L; };
    const double low = static_cast<double>(floor(range.companionMin, range.companionMax) / range.pulsarMax);
    const double high = static_cast<double>(range.companionMax / floor(range.pulsarMin, range.pulsarMax));
    if (low > 0 && high > low && std::isfinite(high)) {
        const double step = std::log(10.0) / kRaysPerDecade;
        const int count = static_cast<int>(std::ceil(std::log(high / low) / step)) + 1;
        for (int k = 0; k < count; ++k) {
            const double lnRho = std::log(low) + k * step, rho = std::exp(lnRho);
            rays->lnRho.push_back(lnRho);
            rays->lnOnePlusRho.push_back(std::log(1 + rho));
            rays->lnOnePlusTwoRho.push_back(std::log(1 + 2 * rho));
        }
    }
    lastRange = range;
    lastRays = std::move(rays);
    return lastRays;
}

LocusForms::LocusForms(const PredictionContext& context, const MassRange& range)
    : context_(context), range_(range), rays_(raysOf(range))
{
}

double LocusForms::lnMassOnRay(const Form& f, double lnRho) const
{
    const double rho = std::exp(lnRho);
    return lnMassOnRay(f, lnRho, std::log(1 + rho), std::log(1 + 2 * rho));
}

double LocusForms::lnMassOnRay(const Form& f, double lnRho, double lnOnePlusRho, double lnOnePlusTwoRho)
{
    return (f.lnScale - (f.p * lnRho + f.q * lnOnePlusRho + f.r * lnOnePlusTwoRho)) / f.alpha;
}

const Form* LocusForms::formOf(const MeasuredConstraint& c)
{
    Slot& slot = forms_[static_cast<std::size_t>(c.constraint->id)];
    if (slot.known)
        return slot.form ? &*slot.form : nullptr;
    slot.known = true;
    const ConstraintId id = c.constraint->id;
    const double value = static_cast<double>(c.measurement.value);
    Form f{};
    f.value = value;
    if (id == ConstraintId::MassRatio) {
        f.kind = Form::Kind::FixedRatio;
        f.empty = !(value > 0) || !std::isfinite(value);
        f.lnRho = f.empty ? 0 : -std::log(value);
    } else if (id == ConstraintId::OrthometricAmplitude) {
        f.kind = Form::Kind::Followed;
        f.followed = followedAmplitude(context_, value, std::log(10.0) / kRaysPerDecade, range_);
    } else if (const auto scaling = scalingOf(id)) {
        f.kind = Form::Kind::Ray;
        f.alpha = scaling->alpha, f.p = scaling->p, f.q = scaling->q, f.r = scaling->r;
        // The orthometric ratio is a sin i: its locus is the Shapiro shape's.
        const bool stig = id == ConstraintId::OrthometricRatio;
        const Constraint& scaled = stig ? ConstraintOf(ConstraintId::ShapiroShape) : *c.constraint;
        const auto lnScale = stig && !(value > 0 && value <= 1)
                                 ? std::nullopt
                                 : lnScaleOf(scaled.predictInDouble, context_, stig ? sineOfStig(value) : value, *scaling);
        f.empty = !lnScale;
        f.lnScale = lnScale.value_or(0);
        if (id == ConstraintId::ShapiroShape && value > 0 && value <= 1)
            f.stig = value / (1 + std::sqrt((1 - value) * (1 + value)));
        else if (stig)
            f.stig = value;
        if (!f.empty) {
            f.lnMassAtRays.reserve(rays_->lnRho.size());
            for (std::size_t k = 0; k < rays_->lnRho.size(); ++k)
                f.lnMassAtRays.push_back(
                    lnMassOnRay(f, rays_->lnRho[k], rays_->lnOnePlusRho[k], rays_->lnOnePlusTwoRho[k]));
        }
    } else {
        return nullptr;
    }
    slot.form = std::move(f);
    return &*slot.form;
}

std::optional<std::vector<MassPoint>> LocusForms::guesses(const MeasuredConstraint& a, const MeasuredConstraint& b)
{
    const Form* fa = formOf(a);
    const Form* fb = formOf(b);
    if (!fa || !fb)
        return std::nullopt;
    std::vector<MassPoint> found;
    if (fa->empty || fb->empty || a.constraint == b.constraint)
        return found;
    // The pair in one order, ray forms first: the same guesses whichever is given first.
    if (fa->kind > fb->kind || (fa->kind == fb->kind && a.constraint->id > b.constraint->id))
        std::swap(fa, fb);
    using Kind = Form::Kind;
    if (fa->kind == Kind::Ray && fb->kind == Kind::Ray) {
        const std::vector<double>& lnRho = rays_->lnRho;
        std::vector<LogPoint>& along = alongRays_;
        std::vector<double>& d = differenceAlongRays_;
        along.resize(lnRho.size());
        d.resize(lnRho.size());
        for (std::size_t k = 0; k < lnRho.size(); ++k) {
            along[k] = {lnRho[k], fa->lnMassAtRays[k]};
            d[k] = fb->lnMassAtRays[k] - fa->lnMassAtRays[k];
        }
        // Between two rays the crossing is solved along the rays (regula
        // falsi, Illinois): close to edge-on the orthometric ratio's locus
        // bends too sharply for a chord to land near it.
        const auto asSampled = [](LogPoint p) { return p; }; // the rays' points lie on a's locus
        const auto solve = [&](LogPoint p0, double d0, LogPoint p1, double d1) {
            double x0 = p0.lnRho, x1 = p1.lnRho;
            int kept = 0; // the end kept by the last steps: -1 for x0, 1 for x1
            for (int step = 0; step < kRayRootSteps; ++step) {
                const double x = x0 + d0 / (d0 - d1) * (x1 - x0);
                const double rho = std::exp(x), l1 = std::log(1 + rho), l2 = std::log(1 + 2 * rho);
                const double onA = lnMassOnRay(*fa, x, l1, l2);
                const double dx = lnMassOnRay(*fb, x, l1, l2) - onA;
                if (!std::isfinite(dx) || std::fabs(dx) <= kRayRootDifference)
                    return LogPoint{x, onA};
                if ((dx < 0) == (d0 < 0)) {
                    x0 = x, d0 = dx;
                    if (kept == 1)
                        d1 /= 2;
                    kept = 1;
                } else {
                    x1 = x, d1 = dx;
                    if (kept == -1)
                        d0 /= 2;
                    kept = -1;
                }
            }
            const double x = x0 + d0 / (d0 - d1) * (x1 - x0);
            return LogPoint{x, lnMassOnRay(*fa, x)};
        };
        guessesAlong(along, d, range_, asSampled, solve, found);
    } else if (fa->kind == Kind::Ray && fb->kind == Kind::FixedRatio) {
        const LogPoint p{fb->lnRho, lnMassOnRay(*fa, fb->lnRho)};
        if (std::isfinite(p.lnMass) && inside(range_, massesOf(p)))
            found.push_back(massesOf(p));
    } else if (fb->kind == Kind::Followed && std::isfinite(fa->stig)) {
        // sin i and h3: the orthometric ratio gives the one crossing, which
        // lies where the loci meet at a shallow angle close to edge-on.
        if (const auto p = amplitudePoint(context_, fb->value, fa->stig))
            if (inside(range_, massesOf(*p)))
                found.push_back(massesOf(*p));
    } else if (fb->kind == Kind::Followed && fa->kind != Kind::Followed) {
        std::vector<double> d(fb->followed.size());
        for (std::size_t k = 0; k < d.size(); ++k) {
            const LogPoint& p = fb->followed[k];
            d[k] = fa->kind == Kind::Ray ? p.lnMass - lnMassOnRay(*fa, p.lnRho) : p.lnRho - fa->lnRho;
        }
        const auto place = [&](LogPoint p) {
            return fa->kind == Kind::Ray ? LogPoint{p.lnRho, lnMassOnRay(*fa, p.lnRho)} : LogPoint{fa->lnRho, p.lnMass};
        };
        const auto chord = [&](LogPoint p0, double d0, LogPoint p1, double d1) {
            return place(between(p0, p1, d0 / (d0 - d1)));
        };
        guessesAlong(fb->followed, d, range_, place, chord, found);
    }
    return found;
}

std::optional<std::array<double, 2>> LocusForms::gradientOnLocus(const MeasuredConstraint& c, MassPoint at)
{
    const Form* f = formOf(c);
    const double mP = static_cast<double>(at.m1), mC = static_cast<double>(at.m2);
    if (!f || f->empty || !(mP > 0 && mC > 0))
        return std::nullopt;
    if (f->kind == Form::Kind::FixedRatio) // m_P / m_C
        return std::array<double, 2>{1 / mC, -mP / (mC * mC)};
    if (f->kind != Form::Kind::Ray || c.constraint->id == ConstraintId::OrthometricRatio)
        return std::nullopt;
    // value = A g(rho) M^alpha: d ln value / d m = alpha / M + d ln g / d rho * d rho / d m, with
    // d ln g / d rho = p / rho + q / (1 + rho) + 2 r / (1 + 2 rho), d rho / d m_P = -rho / m_P
    // and d rho / d m_C = 1 / m_P; on the locus the value is the measured one.
    const double mass = mP + mC, rho = mC / mP;
    const double dLnG = f->p / rho + f->q / (1 + rho) + 2 * f->r / (1 + 2 * rho);
    const std::array<double, 2> g{f->value * (f->alpha / mass - dLnG * rho / mP),
                                  f->value * (f->alpha / mass + dLnG / mP)};
    if (!std::isfinite(g[0]) || !std::isfinite(g[1]))
        return std::nullopt;
    return g;
}

std::optional<std::vector<MassPoint>> LocusForms::points(const MeasuredConstraint& c)
{
    const Form* f = formOf(c);
    if (!f)
        return std::nullopt;
    std::vector<LogPoint> along;
    if (f->empty) {
    } else if (f->kind == Form::Kind::Ray) {
        for (std::size_t k = 0; k < rays_->lnRho.size(); ++k)
            along.push_back({rays_->lnRho[k], f->lnMassAtRays[k]});
    } else if (f->kind == Form::Kind::FixedRatio) {
        const double top = std::log(static_cast<double>(range_.pulsarMax + range_.companionMax));
        for (double lnMass = std::log(static_cast<double>(range_.pulsarMin + range_.companionMin)); lnMass <= top;
             lnMass += std::log(10.0) / kRaysPerDecade)
            along.push_back({f->lnRho, lnMass});
    } else {
        along = f->followed;
    }
    std::vector<MassPoint> result;
    for (const LogPoint& p : along)
        if (std::isfinite(p.lnMass) && inside(range_, massesOf(p)))
            result.push_back(massesOf(p));
    return result;
}
