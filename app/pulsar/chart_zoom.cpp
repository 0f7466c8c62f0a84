#include "app/pulsar/chart_zoom.h"

#include <algorithm>
#include <cmath>

MassRange ZoomAbout(const MassRange& range, MassPoint at, long double factor)
{
    const long double width = range.pulsarMax - range.pulsarMin;
    const long double height = range.companionMax - range.companionMin;
    // Both axes by the same factor, limited by the wider one, so the plot
    // keeps its proportions at the limits too.
    const long double wider = std::max(width, height);
    const long double target = std::clamp(wider / factor, NarrowestSpan, WidestSpan);
    const long double scale = target / wider;
    const auto zoomed = [scale](long double min, long double max, long double fixed) {
        return std::pair{fixed - (fixed - min) * scale, fixed + (max - fixed) * scale};
    };
    const auto [pMin, pMax] = zoomed(range.pulsarMin, range.pulsarMax, at.m1);
    const auto [cMin, cMax] = zoomed(range.companionMin, range.companionMax, at.m2);
    return {pMin, pMax, cMin, cMax};
}

MassRange ShownRange(const MassRange& asked)
{
    const auto shown = [](long double min, long double max) {
        return min < 0 ? std::pair{0.0L, max - min} : std::pair{min, max};
    };
    const auto [pMin, pMax] = shown(asked.pulsarMin, asked.pulsarMax);
    const auto [cMin, cMax] = shown(asked.companionMin, asked.companionMax);
    return {pMin, pMax, cMin, cMax};
}

MassRange PanBy(const MassRange& range, long double pulsarShift, long double companionShift)
{
    return {range.pulsarMin + pulsarShift, range.pulsarMax + pulsarShift, range.companionMin + companionShift,
            range.companionMax + companionShift};
}

long double WheelZoomFactor(int angleDeltaEighths)
{
    return std::pow(1.25L, angleDeltaEighths / 120.0L);
}
