#include "render/catalogue_charts.h"

#include "assets/fonts.h"
#include "render/pulsar_texts.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal PageWidth = 900;
constexpr qreal Top = 70, Bottom = 60, RowHeight = 18;
constexpr qreal LabelWidth = 300, RightMargin = 30;
// Measured over predicted from 0.5 to 1.5: a test beyond it is an arrow at the edge.
constexpr double RatioMin = 0.5, RatioMax = 1.5;
constexpr double MassMax = 3;

QColor colourOf(std::uint32_t rgb) { return QColor::fromRgb(QRgb(rgb)); }

QColor companionColour(CompanionKind kind)
{
    switch (kind) {
    case CompanionKind::NeutronStar: return colourOf(constraint_colours::Blue);
    case CompanionKind::WhiteDwarf: return colourOf(constraint_colours::Orange);
    case CompanionKind::MainSequence: return colourOf(constraint_colours::BluishGreen);
    case CompanionKind::NeutronStarOrWhiteDwarf: return colourOf(constraint_colours::ReddishPurple);
    }
    return Qt::black;
}

QString companionWord(CompanionKind kind, Language language)
{
    switch (kind) {
    case CompanionKind::NeutronStar: return ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "Neutronenstern"));
    case CompanionKind::WhiteDwarf: return ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "Weißer Zwerg"));
    case CompanionKind::MainSequence: return ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "Hauptreihenstern"));
    case CompanionKind::NeutronStarOrWhiteDwarf:
        return ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "Neutronenstern oder Weißer Zwerg"));
    }
    return {};
}

// The plot's frame, its ticks and their labels along the bottom, and the
// axis title; x(value) places a value.
struct Axis {
    QRectF plot;
    double min, max;
    qreal x(double v) const { return plot.left() + (v - min) / (max - min) * plot.width(); }
};

void paintFrame(QPainter& painter, const Axis& axis, double step, int decimals, const QString& title,
                const QString& axisTitle, Language language)
{
    painter.setPen(Qt::black);
    painter.setFont(ChartSans(20, QFont::Bold));
    painter.drawText(QRectF(0, 12, PageWidth, 30), Qt::AlignHCenter | Qt::AlignVCenter, title);
    painter.setFont(ChartSans(12));
    const QFontMetricsF metrics(painter.font());
    for (double v = axis.min; v <= axis.max + step / 2; v += step) {
        const qreal x = axis.x(v);
        painter.setPen(QPen(QColor(225, 225, 225), 0.8));
        painter.drawLine(QPointF(x, axis.plot.top()), QPointF(x, axis.plot.bottom()));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(x, axis.plot.bottom()), QPointF(x, axis.plot.bottom() + 5));
        const QString label = NumberText(v, decimals, language);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2, axis.plot.bottom() + 20), label);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(axis.plot);
    painter.setFont(ChartSans(14));
    painter.drawText(QRectF(axis.plot.left(), axis.plot.bottom() + 26, axis.plot.width(), 24), Qt::AlignHCenter,
                     axisTitle);
}

// A horizontal sigma bar from a to b at y, with an arrow where it leaves the plot.
void paintBar(QPainter& painter, const Axis& axis, double value, double sigma, qreal y, const QColor& colour)
{
    const qreal left = axis.x(std::max(axis.min, value - sigma)), right = axis.x(std::min(axis.max, value + sigma));
    painter.setPen(QPen(colour, 1.6));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    const auto arrow = [&](qreal x, qreal direction) {
        QPainterPath head;
        head.moveTo(x, y);
        head.lineTo(x - 7 * direction, y - 4);
        head.lineTo(x - 7 * direction, y + 4);
        head.closeSubpath();
        painter.fillPath(head, colour);
    };
    if (value - sigma < axis.min)
        arrow(axis.plot.left(), -1);
    if (value + sigma > axis.max)
        arrow(axis.plot.right(), 1);
}

void paintMarker(QPainter& painter, qreal x, qreal y, const QColor& colour, bool square)
{
    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(colour);
    if (square)
        painter.drawRect(QRectF(x - 4, y - 4, 8, 8));
    else
        painter.drawEllipse(QPointF(x, y), 4.5, 4.5);
}

void paintRowLabel(QPainter& painter, const QString& text, qreal y)
{
    painter.setPen(Qt::black);
    painter.setFont(ChartSans(12));
    painter.drawText(QRectF(10, y - RowHeight / 2, LabelWidth - 20, RowHeight), Qt::AlignRight | Qt::AlignVCenter,
                     text);
}

QSizeF pageFor(std::size_t rows, qreal extra = 0) { return {PageWidth, Top + extra + RowHeight * qreal(rows) + Bottom}; }

} // namespace

QString CatalogueTestsTitle(Language language)
{
    return ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "Tests der allgemeinen Relativitätstheorie"));
}

QString CatalogueMassesTitle(Language language)
{
    return ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "Die Massen der Doppelsternpulsare"));
}

QSizeF CatalogueTestsPageSize(const std::vector<CatalogueTestMark>& marks) { return pageFor(marks.size()); }

// A line of legend below the title.
constexpr qreal MassLegendHeight = 24;

QSizeF CatalogueMassesPageSize(const std::vector<CatalogueMassMark>& marks)
{
    return pageFor(marks.size(), MassLegendHeight);
}

void PaintCatalogueTests(QPainter& painter, const std::vector<CatalogueTestMark>& marks, Language language,
                         const QSizeF& page)
{
    painter.fillRect(QRectF(QPointF(0, 0), page), Qt::white);
    const Axis axis{QRectF(LabelWidth, Top, page.width() - LabelWidth - RightMargin, RowHeight * qreal(marks.size())),
                    RatioMin, RatioMax};
    paintFrame(painter, axis, 0.1, 1, CatalogueTestsTitle(language),
               ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "gemessen / von der allgemeinen "
                                                                    "Relativitätstheorie vorhergesagt")),
               language);
    // General relativity's prediction.
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(QPointF(axis.x(1), axis.plot.top()), QPointF(axis.x(1), axis.plot.bottom()));
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const CatalogueTestMark& mark = marks[i];
        const qreal y = Top + RowHeight * (qreal(i) + 0.5);
        const QColor colour = colourOf(ConstraintOf(mark.effect).colour);
        QString label = mark.system + QStringLiteral("  ") + EffectName(mark.effect, language);
        if (mark.ratio < RatioMin || mark.ratio > RatioMax)
            label += QStringLiteral(" (%1)").arg(NumberText(mark.ratio, 2, language));
        paintRowLabel(painter, label, y);
        paintBar(painter, axis, mark.ratio, mark.sigma, y, colour);
        if (mark.ratio >= RatioMin && mark.ratio <= RatioMax)
            paintMarker(painter, axis.x(mark.ratio), y, colour, mark.disagrees);
    }
}

void PaintCatalogueMasses(QPainter& painter, const std::vector<CatalogueMassMark>& marks, Language language,
                          const QSizeF& page)
{
    painter.fillRect(QRectF(QPointF(0, 0), page), Qt::white);
    const qreal top = Top + MassLegendHeight;
    const Axis axis{QRectF(LabelWidth, top, page.width() - LabelWidth - RightMargin, RowHeight * qreal(marks.size())),
                    0, MassMax};
    paintFrame(painter, axis, 0.5, 1, CatalogueMassesTitle(language),
               ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "Masse (M⊙)")), language);

    // The legend: the pulsar's circle, each kind of companion's square.
    painter.setFont(ChartSans(12));
    const QFontMetricsF metrics(painter.font());
    qreal x = LabelWidth;
    const qreal legendY = Top - 8;
    const auto entry = [&](const QColor& colour, bool square, const QString& text) {
        paintMarker(painter, x + 5, legendY, colour, square);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + 14, legendY + 4), text);
        x += 24 + metrics.horizontalAdvance(text);
    };
    entry(colourOf(constraint_colours::Blue), false, ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "Pulsar")));
    for (CompanionKind kind : {CompanionKind::NeutronStar, CompanionKind::WhiteDwarf, CompanionKind::MainSequence,
                               CompanionKind::NeutronStarOrWhiteDwarf})
        entry(companionColour(kind), true, companionWord(kind, language));

    for (std::size_t i = 0; i < marks.size(); ++i) {
        const CatalogueMassMark& mark = marks[i];
        const qreal y = top + RowHeight * (qreal(i) + 0.5);
        QString label = mark.system;
        if (mark.totalOnly) {
            //: After a system's name where only the total mass M is known; %1 is M with its sigma.
            label += QStringLiteral("  ")
                     + ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "nur M = %1"))
                           .arg(NumberText(*mark.totalOnly, 3, language) + QStringLiteral(" ± ")
                                + NumberText(mark.totalSigma.value_or(0), 3, language));
        }
        paintRowLabel(painter, label, y);
        if (mark.pulsar) {
            const QColor colour = colourOf(constraint_colours::Blue);
            paintBar(painter, axis, *mark.pulsar, mark.pulsarSigma.value_or(0), y, colour);
            paintMarker(painter, axis.x(std::min(*mark.pulsar, MassMax)), y, colour, false);
        }
        if (mark.companionMass) {
            const QColor colour = companionColour(mark.companion);
            paintBar(painter, axis, *mark.companionMass, mark.companionSigma.value_or(0), y, colour);
            paintMarker(painter, axis.x(std::min(*mark.companionMass, MassMax)), y, colour, true);
        }
    }
}
