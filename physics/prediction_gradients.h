#pragma once

#include "physics/constraints.h"
#include "physics/difference_quotient.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// The gradients of the predictions in double (GradientOf) at the points a
// solve has taken them at, each worked out once: the guessed sigma of a pair
// and the first step of Newton's method from the same guess ask for the same
// two. A lookup is a comparison of a few dozen points, against four
// evaluations of a prediction for a gradient. Holds one context: a solve's.
class PredictionGradients {
public:
    // Room for the points of a solve of ten pairs, allocated once.
    explicit PredictionGradients(const PredictionContext& context) : context_(context) { entries_.reserve(32); }
    PredictionGradients(const PredictionGradients&) = delete;
    PredictionGradients& operator=(const PredictionGradients&) = delete;

    std::array<double, 2> at(const Constraint& c, double pulsarMass, double companionMass)
    {
        // The same bits are the same inputs, and so the same gradient.
        const auto same = [](double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); };
        for (const Entry& e : entries_)
            if (e.constraint == &c && same(e.pulsarMass, pulsarMass) && same(e.companionMass, companionMass))
                return e.gradient;
        entries_.push_back({&c, pulsarMass, companionMass, GradientOf(c.predictInDouble, context_, pulsarMass, companionMass)});
        return entries_.back().gradient;
    }

private:
    struct Entry {
        const Constraint* constraint;
        double pulsarMass, companionMass;
        std::array<double, 2> gradient;
    };
    const PredictionContext& context_;
    std::vector<Entry> entries_;
};
