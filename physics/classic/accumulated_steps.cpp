#include "physics/classic/accumulated_steps.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

// Upper end (exclusive) of the exponent range that holds x > 0, and its unit
// in the last place.
long double binadeEnd(long double x) { return std::ldexp(1.0L, std::ilogb(x) + 1); }
long double binadeUnit(long double x) { return std::ldexp(1.0L, std::ilogb(x) - 63); }

} // namespace

AccumulatedSteps::AccumulatedSteps(long double start, long double step, long double limit)
{
    long double x = start;
    std::int64_t k = 0;
    while (x < limit) {
        const long double end = x > 0 ? binadeEnd(x) : 0;
        const long double unit = x > 0 ? binadeUnit(x) : 0;
        const long double increment = (x + step) - x;
        // Adding the step to a neighbour of the opposite parity must round the
        // same way; otherwise this range holds ties and is stepped one by one.
        const bool roomForRun = x > 0 && end - x > 4 * step;
        const bool constant = roomForRun && ((x + unit) + step) - (x + unit) == increment;
        if (!constant) {
            runs_.push_back({k, x, 0});
            x = x + step;
            ++k;
            continue;
        }

        runs_.push_back({k, x, increment});
        // Jump to a little before the end of the range, then step across it
        // genuinely so that the crossing rounds exactly as accumulation does.
        const auto jump = static_cast<std::int64_t>(std::floor((end - x) / increment)) - 2;
        long double y = x + static_cast<long double>(jump) * increment;
        std::int64_t i = k + jump;
        for (long double next = y + step; next < end; next = y + step) {
            assert(next == y + increment);
            y = next;
            ++i;
        }
        x = y + step;
        k = i + 1;
    }
    runs_.push_back({k, x, 0});
    lastIndex_ = k;
}

long double AccumulatedSteps::at(std::int64_t k) const { return stretchAt(k).at(k); }

AccumulatedSteps::Stretch AccumulatedSteps::stretchAt(std::int64_t k) const
{
    assert(k >= 0 && k <= lastIndex_);
    const auto next = std::upper_bound(runs_.begin(), runs_.end(), k,
                                       [](std::int64_t index, const Run& r) { return index < r.firstIndex; });
    const Run& run = *std::prev(next);
    const std::int64_t end = next == runs_.end() ? lastIndex_ + 1 : next->firstIndex;
    return {run.firstIndex, end, run.firstValue, run.increment};
}
