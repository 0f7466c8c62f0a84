#include "app/classic/hover_readout.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The pen's footprint: a point is drawn on its own pixel and the next
// PenWidth - 1, so a pixel shows, on average, the point this much before it.
constexpr double FootprintOffset = (chart::PenWidth - 1) / 2.0;

QString Number(long double value, int decimals, const QString& separator)
{
    return QString::number(static_cast<double>(value), 'f', decimals).replace(QLatin1Char('.'), separator);
}

// "1,4403 ± 0,0006"; the value alone where it has no sigma.
QString WithSigma(const Estimate& e, int decimals, const QString& separator)
{
    const QString value = Number(e.value, decimals, separator);
    if (!(e.sigma > 0))
        return value;
    return value + QStringLiteral(" ± ") + Number(e.sigma, decimals, separator);
}

QString MassLines(const Estimate& m1, const Estimate& m2, int decimals, const QString& separator)
{
    return QCoreApplication::translate("HoverReadout", "Pulsar-Masse: %1 Sonnenmassen")
               .arg(WithSigma(m1, decimals, separator))
           + QLatin1Char('\n')
           + QCoreApplication::translate("HoverReadout", "Partner-Masse: %1 Sonnenmassen")
                 .arg(WithSigma(m2, decimals, separator));
}

// The masses a pixel shows, where the pen draws them; not clamped.
MassPoint massesUnder(QPoint pixel)
{
    return PixelToMass(pixel.x() - FootprintOffset, pixel.y() - FootprintOffset);
}

// Whether the pixel lies within reach of the crossing, measured in pixels
// where the crossing is drawn.
bool NearCrossing(QPoint pixel, const CrossingMasses& crossing)
{
    const MassPoint m = massesUnder(pixel);
    const double distance = std::hypot(static_cast<double>(m.m1 - crossing.pulsarMass.value),
                                       static_cast<double>(m.m2 - crossing.companionMass.value));
    return distance * chart::PixelsPerSolarMass <= CrossingReachPixels;
}

} // namespace

MassPoint MassesAtPixel(QPoint pixel)
{
    const MassPoint m = massesUnder(pixel);
    return {std::clamp(m.m1, ClassicMassRange.pulsarMin, ClassicMassRange.pulsarMax),
            std::clamp(m.m2, ClassicMassRange.companionMin, ClassicMassRange.companionMax)};
}

QString HoverText(QPoint pixel, const ReadoutState& state, const QString& separator)
{
    const bool onRaster = pixel.x() >= 0 && pixel.y() >= 0 && pixel.x() < chart::PlotSize
                          && pixel.y() < chart::PlotSize;
    if (state.infoShown || !state.chart || !onRaster)
        return {};
    const std::optional<CrossingMasses>& crossing = state.chart->advanceTimeDilation;
    if (!crossing || !NearCrossing(pixel, *crossing)) {
        const MassPoint under = MassesAtPixel(pixel);
        return MassLines({under.m1, 0}, {under.m2, 0}, 3, separator);
    }

    QString text = QCoreApplication::translate("HoverReadout", "Schnittpunkt von \"Omega Punkt\" und \"gamma\"")
                   + QLatin1Char('\n') + MassLines(crossing->pulsarMass, crossing->companionMass, 4, separator);
    if (state.chart->decayRatio)
        text += QLatin1Char('\n')
                + QCoreApplication::translate("HoverReadout", "Bahnzerfall gemessen / vorhergesagt: %1")
                      .arg(WithSigma(*state.chart->decayRatio, 3, separator));
    return text;
}
