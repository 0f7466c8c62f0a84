#include "render/chart_geometry.h"

#include <cmath>

PixelPoint MassToPixel(long double m1, long double m2)
{
    // llrint rounds in the current mode: to nearest, ties to even.
    return {std::llrint(m1 * chart::PixelsPerSolarMass),
            chart::PlotSize - std::llrint(m2 * chart::PixelsPerSolarMass)};
}

MassPoint PixelToMass(double x, double y)
{
    return {static_cast<long double>(x) / chart::PixelsPerSolarMass,
            (chart::PlotSize - static_cast<long double>(y)) / chart::PixelsPerSolarMass};
}

PlotPosition MassToPlotPosition(long double m1, long double m2)
{
    constexpr long double PixelCentre = 0.5L;
    return {m1 * chart::PixelsPerSolarMass + PixelCentre, chart::PlotSize + PixelCentre - m2 * chart::PixelsPerSolarMass};
}
