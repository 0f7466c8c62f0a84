#pragma once

#include "params/extended.h"

#include <cstdint>
#include <vector>

// The sequence x0 = start, x(k+1) = x(k) + step, each sum rounded to extended
// precision, evaluated at any k without k additions.
//
// Within one binary exponent range [2^j, 2^(j+1)) every value is a multiple of
// the same unit u, so adding the step adds the same rounded amount each time,
// unless step / u ends in exactly one half: then the rounding depends on the
// parity of the value (ties to even). The sequence is therefore cut into runs
// of constant increment, one per exponent range; tie ranges and the crossing
// into the next range are stepped genuinely. Where the sequence reaches the
// limit the runs end.
class AccumulatedSteps {
public:
    AccumulatedSteps(long double start, long double step, long double limit);

    // x(k) for 0 <= k <= lastIndex(), bit for bit the value of k additions.
    long double at(std::int64_t k) const;

    // The indices around k whose values differ by one constant increment:
    // a search that probes the neighbours of one index finds its run once.
    struct Stretch {
        std::int64_t firstIndex, endIndex; // endIndex exclusive
        long double firstValue, increment;

        bool holds(std::int64_t k) const { return k >= firstIndex && k < endIndex; }
        // Exact: the offset is a multiple of the range's unit and stays inside it.
        long double at(std::int64_t k) const
        {
            return firstValue + static_cast<long double>(k - firstIndex) * increment;
        }
    };
    // The stretch that holds k, for 0 <= k <= lastIndex().
    Stretch stretchAt(std::int64_t k) const;
    // The first index whose value is at or above the limit.
    std::int64_t lastIndex() const { return lastIndex_; }

private:
    struct Run {
        std::int64_t firstIndex;
        long double firstValue;
        long double increment;
    };
    std::vector<Run> runs_;
    std::int64_t lastIndex_ = 0;
};
