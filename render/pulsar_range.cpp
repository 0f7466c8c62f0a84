#include "render/pulsar_range.h"

#include <algorithm>
#include <cmath>

long double TickStep(long double span)
{
    const long double raw = span / 6;
    const long double power = std::pow(10.0L, std::floor(std::log10(raw)));
    for (const long double m : {1.0L, 2.0L, 5.0L})
        if (raw <= m * power * (1 + 1e-9L))
            return m * power;
    return 10 * power;
}

Ticks TicksIn(long double low, long double high, long double step)
{
    Ticks ticks;
    if (!(step > 0) || !(high > low))
        return ticks;
    const long long first = std::llround(std::ceil(low / step - 1e-9L));
    for (long long i = first; i * step <= high + step * 1e-9L && ticks.values.size() < 100; ++i)
        ticks.values.push_back(i * step);
    ticks.decimals = std::max(0, -int(std::floor(std::log10(double(step)) + 1e-9)));
    return ticks;
}
