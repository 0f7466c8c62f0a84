#include "render/chart_geometry.h"

#include <cmath>

namespace {

// Pixels this far out (2^60) are as good as infinitely far for drawing and
// clipping, and leave room in 64 bits for the arithmetic on them; masses
// beyond are clamped before they are converted.
constexpr long double FarPixel = 0x1p60L;

std::int64_t farClampedPixel(long double pixels)
{
    // llrint rounds in the current mode: to nearest, ties to even.
    return std::llrint(std::fmax(-FarPixel, std::fmin(pixels, FarPixel)));
}

} // namespace

PixelPoint MassToPixel(long double m1, long double m2)
{
    return {farClampedPixel(m1 * chart::PixelsPerSolarMass),
            chart::PlotSize - farClampedPixel(m2 * chart::PixelsPerSolarMass)};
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
