#pragma once

#include "physics/constraints.h"
#include "physics/mass_range.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

// Where Newton's method starts looking for the crossings of two loci, worked
// out from the form of each locus rather than from a traced grid. Most
// predictions of the table scale as a power of the total mass M along a ray
// of fixed mass ratio, value = A g(rho) M^alpha with rho = m_C / m_P: the
// advance (g = 1, alpha = 2/3), the time dilation, the decay, the Shapiro
// range and shape and the orthometric ratio (through its sin i). Along every
// ray such a locus has exactly one point, so two of them are compared ray by
// ray; the mass ratio is one ray itself; h3 is followed along its
// orthometric ratio, which gives its companion mass and sin i one point at a
// time.
// Sampled in double precision, over a range spanning decades at the same
// relative resolution: light pulsars, B-star companions and double neutron
// stars alike.

// Built once for a solve, whose loci each hold one value: each locus's form
// is worked out the first time it is asked for, and the rays' logarithms
// once for all of them.
class LocusForms {
public:
    LocusForms(const PredictionContext& context, const MassRange& range);

    // The guesses for the pair's crossings inside the range (positive
    // minimum masses), from the changes of sign of one locus against the
    // other and from where they come close and turn back (two crossings
    // close together, or a touch). Empty when the loci do not meet in the
    // range; nothing when a constraint has no known form (a row added to the
    // table without one): the caller then traces the loci.
    std::optional<std::vector<MassPoint>> guesses(const MeasuredConstraint& a, const MeasuredConstraint& b);

    // The gradient in the masses of the prediction as the locus's form has
    // it, at a point of the locus (where the prediction is the measured
    // value) with positive masses: exact for the mass ratio and the
    // first-order relations, off by a part in beta^2 beyond first order
    // (where the form is a power law only at the ray of equal masses); for
    // ranking pairs by the sigma they give at their guesses, which lie on
    // both loci as closely as Newton's method needs, not for the sigmas
    // reported. Nothing for a locus followed point by point or without a
    // known form, nor for the orthometric ratio, whose form is its sin i's.
    std::optional<std::array<double, 2>> gradientOnLocus(const MeasuredConstraint& c, MassPoint at);

    // Points of the locus inside the range, in order along it; nothing
    // without a known form.
    std::optional<std::vector<MassPoint>> points(const MeasuredConstraint& c);

    // A point of a locus in logarithms: ln(m_C / m_P) and ln M.
    struct LogPoint {
        double lnRho, lnMass;
    };
    struct Form {
        enum class Kind { Ray, FixedRatio, Followed } kind;
        double value = 0; // the measured value
        // Ray: ln M = (lnScale - ln g(rho)) / alpha, g = rho^p (1 + rho)^q (1 + 2 rho)^r.
        double alpha = 1, lnScale = 0;
        int p = 0, q = 0, r = 0;
        std::vector<double> lnMassAtRays; // NaN where the ray has no point
        double lnRho = 0;                 // FixedRatio: its one ray
        std::vector<LogPoint> followed;   // Followed: points in order along the locus
        bool empty = false;               // the value admits no point at positive masses
        double stig = NAN;                // the orthometric ratio of a sin i locus (SINI, STIG)
    };

private:
    const Form* formOf(const MeasuredConstraint& c);
    double lnMassOnRay(const Form& f, double lnRho) const;
    static double lnMassOnRay(const Form& f, double lnRho, double lnOnePlusRho, double lnOnePlusTwoRho);

    PredictionContext context_;
    MassRange range_;
    // ln rho, ln(1 + rho) and ln(1 + 2 rho) at each ray, rho = m_C / m_P.
    struct Rays {
        std::vector<double> lnRho, lnOnePlusRho, lnOnePlusTwoRho;
    };
    static std::shared_ptr<const Rays> raysOf(const MassRange& range);
    std::shared_ptr<const Rays> rays_;
    // By constraint: a solve holds each at one value.
    struct Slot {
        bool known = false;
        std::optional<Form> form;
    };
    std::array<Slot, Constraints.size()> forms_;
    // A pair of ray forms compared ray by ray: the points of one and the
    // other's difference from them, allocated once for every pair.
    std::vector<LogPoint> alongRays_;
    std::vector<double> differenceAlongRays_;
};
