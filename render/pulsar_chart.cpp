#include "render/pulsar_chart.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// Margins around the plot, as fractions of the area's side: room for the
// tick labels and axis titles below and to the left, the title above.
constexpr qreal LeftMargin = 0.11, BottomMargin = 0.10, TopMargin = 0.06, RightMargin = 0.03;

QColor colourOf(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

bool isHidden(const PulsarChartView& view, const PulsarLocus& locus)
{
    const Constraint& c = *locus.effect.constraint;
    const std::string key = c.kind == ConstraintKind::ExcludedRegion ? "mass-function" : c.key;
    return std::find(view.hiddenKeys.begin(), view.hiddenKeys.end(), key) != view.hiddenKeys.end();
}

// A round step for about five ticks across span: 1, 2 or 5 times a power of ten.
long double tickStep(long double span)
{
    const long double raw = span / 5;
    const long double power = std::pow(10.0L, std::floor(std::log10(raw)));
    for (const long double m : {1.0L, 2.0L, 5.0L})
        if (raw <= m * power)
            return m * power;
    return 10 * power;
}

} // namespace

MassRange DefaultPulsarRange(const BinarySystem&, const MassSolution& solution)
{
    if (!solution.masses)
        return ClassicMassRange;
    const long double largest
        = std::max(solution.masses->pulsarMass.value, solution.masses->companionMass.value);
    const long double side = largest < 1.5L ? 2 : 3;
    return {0, side, 0, side};
}

PulsarChart TracePulsarChart(const BinarySystem& system, const MassSolutionOptions& options,
                             const PulsarChartView& view, int samples)
{
    PulsarChart chart;
    chart.system = system;
    chart.corrections = {options.massRatio, options.pbdotCorrection};
    chart.solution = SolveMasses(system, options);
    chart.range = view.range;
    chart.loci = TracePulsarLoci(system, chart.corrections, view.range, view.bands, samples);
    return chart;
}

QPointF PulsarChartLayout::toDevice(MassPoint m) const
{
    const qreal x = plot.left()
                    + plot.width() * double((m.m1 - range.pulsarMin) / (range.pulsarMax - range.pulsarMin));
    const qreal y = plot.bottom()
                    - plot.height() * double((m.m2 - range.companionMin) / (range.companionMax - range.companionMin));
    return {x, y};
}

MassPoint PulsarChartLayout::toMasses(QPointF p) const
{
    const long double fx = (p.x() - plot.left()) / plot.width();
    const long double fy = (plot.bottom() - p.y()) / plot.height();
    return {range.pulsarMin + fx * (range.pulsarMax - range.pulsarMin),
            range.companionMin + fy * (range.companionMax - range.companionMin)};
}

PulsarChartLayout LayoutPulsarChart(const QSizeF& area, const PulsarChartView& view)
{
    const qreal side = std::min(area.width(), area.height());
    const QRectF plot(side * LeftMargin, side * TopMargin, side * (1 - LeftMargin - RightMargin),
                      side * (1 - TopMargin - BottomMargin));
    return {plot, view.range};
}

void PaintPulsarChart(QPainter& painter, const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area)
{
    const PulsarChartLayout layout = LayoutPulsarChart(area, view);
    const qreal side = std::min(area.width(), area.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRectF(QPointF(0, 0), area), Qt::white);

    // Grid and ticks.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(8, int(side * 0.025)));
    painter.setFont(font);
    const MassRange& r = view.range;
    const long double step = tickStep(r.pulsarMax - r.pulsarMin);
    painter.setPen(QPen(QColor(220, 220, 220), side / 800));
    for (long double m = std::ceil(r.pulsarMin / step) * step; m <= r.pulsarMax + step * 1e-9L; m += step) {
        const QPointF x = layout.toDevice({m, r.companionMin});
        painter.setPen(QPen(QColor(220, 220, 220), side / 800));
        painter.drawLine(QPointF(x.x(), layout.plot.top()), QPointF(x.x(), layout.plot.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x.x() - side * 0.05, layout.plot.bottom() + side * 0.005, side * 0.1, side * 0.04),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(double(m), 'g', 6));
    }
    for (long double m = std::ceil(r.companionMin / step) * step; m <= r.companionMax + step * 1e-9L; m += step) {
        const QPointF y = layout.toDevice({r.pulsarMin, m});
        painter.setPen(QPen(QColor(220, 220, 220), side / 800));
        painter.drawLine(QPointF(layout.plot.left(), y.y()), QPointF(layout.plot.right(), y.y()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y.y() - side * 0.02, layout.plot.left() - side * 0.01, side * 0.04),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(double(m), 'g', 6));
    }

    // Loci.
    painter.save();
    painter.setClipRect(layout.plot);
    for (const PulsarLocus& locus : chart.loci) {
        if (isHidden(view, locus))
            continue;
        painter.setPen(QPen(colourOf(locus.effect.constraint->colour), side / 300));
        for (const LocusBranch& branch : locus.branches) {
            QPainterPath path;
            for (std::size_t i = 0; i < branch.points.size(); ++i) {
                const QPointF p = layout.toDevice(branch.points[i]);
                i == 0 ? path.moveTo(p) : path.lineTo(p);
            }
            painter.drawPath(path);
        }
    }
    if (view.markCrossing && chart.solution.masses) {
        const QPointF at
            = layout.toDevice({chart.solution.masses->pulsarMass.value, chart.solution.masses->companionMass.value});
        painter.setPen(QPen(Qt::black, side / 400));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, side / 120, side / 120);
    }
    painter.restore();

    painter.setPen(QPen(Qt::black, side / 600));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(layout.plot);
    if (!view.title.isEmpty())
        painter.drawText(QRectF(0, 0, area.width(), layout.plot.top()), Qt::AlignCenter, view.title);
    painter.restore();
}
