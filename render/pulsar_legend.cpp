#include "render/pulsar_legend.h"

#include "assets/fonts.h"
#include "physics/test_deviation.h"
#include "render/pulsar_metrics.h"
#include "render/pulsar_panel.h"
#include "render/pulsar_texts.h"
#include "render/raster_fill.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>


namespace {

using namespace pulsar_metrics;

constexpr double LineHeight = 1.45; // of the letters' size
constexpr double SwatchWidth = 26, SwatchGap = 8, Indent = SwatchWidth + SwatchGap, Padding = 8;

QFont legendFont(qreal unit)
{
    LoadBundledSans();
    QFont font(SansFamily);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(std::max(1, qRound(LegendPixels * unit)));
    return font;
}

} // namespace

const char* const MassesFromText = QT_TRANSLATE_NOOP("PulsarChart", "Massen aus %1 und %2:");

RichLine SymbolsText(const QString& text, const RichLine& first, const RichLine& second)
{
    RichLine line;
    const qsizetype a = text.indexOf(QLatin1String("%1")), b = text.indexOf(QLatin1String("%2"));
    if (a < 0 || b < a)
        return line << text;
    line << text.left(a) << first << text.mid(a + 2, b - a - 2) << second << text.mid(b + 2);
    return line;
}

RichLine MassLine(const char* index, const Estimate& mass, Language language)
{
    RichLine line;
    line << QStringLiteral("m") << TextRun{TextRun::Index, QString::fromLatin1(index)} << QStringLiteral(" = ")
         << MassText(mass.value, mass.sigma, language);
    return line;
}

namespace {

qreal lineHeight(qreal unit)
{
    return LegendPixels * LineHeight * unit;
}

const EffectTest* testOf(const MassSolution& solution, const Constraint& c)
{
    for (const EffectTest& test : solution.tests)
        if (c.kind == ConstraintKind::Locus && test.key == c.key)
            return &test;
    return nullptr;
}

// Whether the inset, which always shows the bands, leaves this one untinted
// over all of it.
bool bandCoversInset(const PulsarChart& chart, const Constraint& c)
{
    for (const PulsarLocus& locus : chart.insetLoci)
        if (locus.effect.constraint == &c || locus.effect.constraint->key == c.key)
            return locus.bandCoversRange;
    return false;
}

// The words of a failed test: the darkest of the palette's reds, which
// reads as a warning beside the black of the rest.
const QColor FailedText(165, 40, 0);

} // namespace

RichLine VerdictWords(Verdict verdict, std::optional<long double> deviation, Language language)
{
    // A plus as well as a minus: "stimmt, 0,7σ" would leave the reader to
    // guess on which side the measurement lies.
    QString signedSigmas;
    if (deviation) {
        const QString number = NumberText(std::fabs(*deviation), DeviationDecimals(*deviation), language);
        signedSigmas = (*deviation < 0 ? QStringLiteral("−") : QStringLiteral("+")) + number + QStringLiteral("σ");
    }
    const char* words = nullptr;
    switch (verdict) {
    case Verdict::GivesMasses:
        words = QT_TRANSLATE_NOOP("PulsarChart", "gibt die Massen");
        break;
    case Verdict::Agrees:
        //: A test of relativity that agrees within 3 sigma; %1 is "+0.7σ".
        words = deviation ? QT_TRANSLATE_NOOP("PulsarChart", "stimmt, %1") : QT_TRANSLATE_NOOP("PulsarChart", "stimmt");
        break;
    case Verdict::Disagrees:
        //: A test of relativity that fails, beyond 3 sigma; %1 is "−4.5σ".
        words = deviation ? QT_TRANSLATE_NOOP("PulsarChart", "weicht ab, %1")
                          : QT_TRANSLATE_NOOP("PulsarChart", "weicht ab");
        break;
    case Verdict::NotATestYet:
        //: The prediction lies within 3 sigma of zero: the measurement cannot tell it from no effect.
        words = QT_TRANSLATE_NOOP("PulsarChart", "noch kein Test");
        break;
    }
    QString text = ChartText(language, words);
    if (deviation && text.contains(QLatin1String("%1")))
        text = text.arg(signedSigmas);
    RichLine line;
    return line << text;
}

std::vector<LegendEntry> LegendEntries(const PulsarChart& chart, const PulsarChartView& view)
{
    const Language language = view.language;
    std::vector<LegendEntry> entries;
    for (const PulsarLocus& locus : chart.loci) {
        const Constraint& c = *locus.effect.constraint;
        if (IsHiddenBy(view.hiddenKeys, c))
            continue;
        const bool region = c.kind == ConstraintKind::ExcludedRegion;
        const bool notATest = locus.verdict == Verdict::NotATestYet;
        // Beside a band that is drawn, the swatch shows how: its edges, and
        // its tint where it has one.
        const bool banded = view.bands && !locus.bandCoversRange
                            && (!locus.band.lower.empty() || !locus.band.upper.empty());
        const LegendEntry::Swatch swatch = region     ? LegendEntry::Region
                                           : notATest ? LegendEntry::Dashed
                                           : !banded  ? LegendEntry::Line
                                           : BandTinted(locus, chart.range) ? LegendEntry::TintedBand
                                                                            : LegendEntry::Band;
        LegendEntry name{swatch, ColourOf(c), {}, false, false};
        name.text << SymbolOf(c.id) << QStringLiteral("  ") << EffectName(c.id, language);
        // The decay's locus is drawn for its intrinsic value once the
        // pulsar's motion is subtracted: the value beside it is not the file's.
        if (c.id == ConstraintId::OrbitalPeriodDecay && chart.corrections.pbdotCorrection)
            name.text << QStringLiteral(", ") + ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "intrinsisch"));
        // Named all the same, so that the reader knows it was measured: a
        // decay dominated by the pulsar's motion, say, lies far off. A band
        // over all the view is not tinted (it would only darken the plot),
        // so the legend says where it is; one whose edges cross the view is
        // drawn: not outside. An effect that is not yet a test is not called
        // outside either: its measurement may allow no masses at all (a decay
        // of the wrong sign), and its verdict says why.
        const char* where = nullptr;
        if (locus.bandCoversRange)
            where = QT_TRANSLATE_NOOP("PulsarChart", "1σ-Band überdeckt das Bild");
        else if (locus.branches.empty() && locus.band.lower.empty() && locus.band.upper.empty() && !notATest)
            where = QT_TRANSLATE_NOOP("PulsarChart", "außerhalb des Bildes");
        else if (view.inset && bandCoversInset(chart, c))
            where = QT_TRANSLATE_NOOP("PulsarChart", "1σ-Band überdeckt den Ausschnitt");
        if (where)
            name.text << QStringLiteral(" (") + ChartText(language, where) + QStringLiteral(")");
        entries.push_back(name);
        LegendEntry value{LegendEntry::None, {}, MeasuredText(locus.effect, language), true, false};
        if (const EffectTest* test = testOf(chart.solution, c); test && locus.verdict) {
            value.text << QStringLiteral(" – ") << VerdictWords(*locus.verdict, Deviation(*test), language);
            value.failed = locus.verdict == Verdict::Disagrees;
        }
        if (region)
            value.text << QStringLiteral(" – ")
                       << ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "sin i > 1 ausgeschlossen"));
        entries.push_back(value);
    }
    if (const auto& masses = chart.solution.masses) {
        LegendEntry from{LegendEntry::None, {}, {}, false, true};
        const Constraint* first = chart.solution.pair ? ConstraintWithKey((*chart.solution.pair)[0].c_str()) : nullptr;
        const Constraint* second = chart.solution.pair ? ConstraintWithKey((*chart.solution.pair)[1].c_str()) : nullptr;
        if (first && second)
            from.text = SymbolsText(ChartText(language, MassesFromText),
                                    SymbolOf(first->id), SymbolOf(second->id));
        else
            from.text << ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "Massen laut Zeitmodell:"));
        entries.push_back(from);
        entries.push_back({LegendEntry::None, {}, MassLine("P", masses->pulsarMass, language), true, false});
        entries.push_back({LegendEntry::None, {}, MassLine("C", masses->companionMass, language), true, false});
    }
    return entries;
}

QSizeF LegendSize(const std::vector<LegendEntry>& entries, qreal unit)
{
    const QFont font = legendFont(unit);
    qreal width = 0, height = 2 * Padding * unit;
    for (const LegendEntry& e : entries) {
        width = std::max(width, (e.swatch != LegendEntry::None || e.indented ? Indent * unit : 0)
                                    + RichWidth(font, e.text));
        height += lineHeight(unit) * (e.gapBefore ? 1.5 : 1);
    }
    return {width + 2 * Padding * unit, height};
}

bool LegendFitsBeside(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                      LegendPicture* measured)
{
    const PulsarChartLayout layout = LayoutPulsarChart(area, view);
    if (layout.legendColumn.isEmpty())
        return false;
    const std::vector<LegendEntry> entries = LegendEntries(chart, view);
    const QSizeF size = measured ? measured->Size(entries, layout.unit) : LegendSize(entries, layout.unit);
    return size.width() <= layout.legendColumn.width() && size.height() <= layout.legendColumn.height();
}

QSizeF AreaForLegendBeside(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                           LegendPicture* measured)
{
    if (!view.legend || LegendFitsBeside(chart, view, area, measured))
        return area;
    const qreal u = LayoutPulsarChart(area, view).unit;
    const std::vector<LegendEntry> entries = LegendEntries(chart, view);
    if (entries.empty())
        return area;
    const qreal legendUnits = (measured ? measured->Size(entries, u) : LegendSize(entries, u)).width() / u;
    // A twentieth more: the words' sizes are rounded to whole pixels, at a
    // smaller unit a little up.
    const qreal pageUnits
        = PlotLeft + PlotSide + LegendGap + PageMargin + std::max<qreal>(legendUnits * 1.05, MinLegendColumn);
    const qreal height = std::floor(area.width() / pageUnits * PageHeight);
    constexpr qreal LeastPlot = 0.8; // of the plot's side without the legend
    if (height < LeastPlot * std::min(area.width(), area.height()))
        return area;
    return {area.width(), height};
}

QSizeF AreaWithLegendBeside(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                            qreal pixelRatio)
{
    // The layout's unit comes from the shorter side: the picture keeps it
    // as its height, and is at least as wide, so its unit is the same.
    const qreal height = std::min(area.width(), area.height());
    if (!view.legend)
        return {height, height};
    const PulsarChartLayout layout = LayoutPulsarChart(area, view);
    const qreal u = layout.unit;
    const qreal legend = std::max(LegendSize(LegendEntries(chart, view), u).width(), MinLegendColumn * u);
    const qreal width = layout.plot.right() + (LegendGap + PageMargin) * u + legend;
    // Up to whole pixels: the layout then finds at least the legend's width.
    return {std::ceil(width * pixelRatio) / pixelRatio, height};
}

namespace {

void paintFrame(QPainter& painter, const QRectF& box, qreal unit)
{
    painter.setPen(QPen(QColor(150, 150, 150), 0.8 * unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}

// The swatches and the words, on whatever ground the box has.
void paintEntries(QPainter& painter, const std::vector<LegendEntry>& entries, const QRectF& box, qreal unit)
{
    const QFont font = legendFont(unit);
    const qreal line = lineHeight(unit);
    qreal y = box.top() + Padding * unit;
    const qreal left = box.left() + Padding * unit;
    for (const LegendEntry& e : entries) {
        if (e.gapBefore)
            y += line / 2;
        const qreal baseline = y + line * 0.72;
        const qreal middle = baseline - LegendPixels * 0.35 * unit;
        const QLineF swatchLine(QPointF(left, middle), QPointF(left + SwatchWidth * unit, middle));
        if (e.swatch == LegendEntry::Band || e.swatch == LegendEntry::TintedBand) {
            // The band's two thin edges, the locus between them.
            const qreal half = 4.5 * unit;
            if (e.swatch == LegendEntry::TintedBand) {
                QColor tint = e.colour;
                tint.setAlpha(MostBandTint);
                painter.setPen(Qt::NoPen);
                painter.setBrush(tint);
                painter.drawRect(QRectF(left, middle - half, SwatchWidth * unit, 2 * half));
            }
            painter.setPen(QPen(e.colour, BandEdgePen * unit, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(swatchLine.translated(0, -half));
            painter.drawLine(swatchLine.translated(0, half));
        }
        if (e.swatch == LegendEntry::Line || e.swatch == LegendEntry::Band || e.swatch == LegendEntry::TintedBand) {
            painter.setPen(QPen(e.colour, LocusPen * unit, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(swatchLine);
        } else if (e.swatch == LegendEntry::Dashed) {
            // The dashes of the plot's line, a whole one at either end.
            QPen pen(e.colour, LocusPen * unit, Qt::CustomDashLine, Qt::FlatCap);
            const qreal dash = SwatchWidth / (3 + 2 * NotATestGap / NotATestDash);
            pen.setDashPattern({dash / LocusPen, dash * NotATestGap / NotATestDash / LocusPen});
            painter.setPen(pen);
            painter.drawLine(swatchLine);
        } else if (e.swatch == LegendEntry::Region) {
            QColor tint = e.colour;
            tint.setAlpha(110);
            painter.setPen(Qt::NoPen);
            painter.setBrush(tint);
            painter.drawRect(QRectF(left, middle - 5 * unit, SwatchWidth * unit, 10 * unit));
        }
        painter.setPen(e.failed ? FailedText : QColor(Qt::black));
        const qreal x = left + (e.swatch != LegendEntry::None || e.indented ? Indent * unit : 0);
        PaintRich(painter, font, e.text, QPointF(x, baseline));
        y += line;
    }
}

} // namespace

void PaintLegend(QPainter& painter, const std::vector<LegendEntry>& entries, const QRectF& box, qreal unit,
                 bool framed)
{
    painter.save();
    if (framed) {
        // White: the words must read over any locus that runs beneath.
        FillPolygons(painter, {QPolygonF(box)}, Qt::white);
        paintFrame(painter, box, unit);
    }
    paintEntries(painter, entries, box, unit);
    painter.restore();
}

void LegendPicture::Paint(QPainter& painter, const std::vector<LegendEntry>& entries, const QRectF& box, qreal unit,
                          bool framed)
{
    // The box on whole pixels, its inside opaque white: then the picture is
    // copied in as it was painted, the words set on white as they would be
    // in place. The frame, a few thin lines, is drawn each time.
    const QTransform toPixels = painter.deviceTransform();
    const QRect pixels = toPixels.mapRect(box).toRect();
    const QRectF onPixels = toPixels.inverted().mapRect(QRectF(pixels));
    const qreal ratio = painter.device()->devicePixelRatioF();
    const auto kept = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) {
        return p.entries == entries && p.image.size() == pixels.size() && p.unit == unit && p.ratio == ratio;
    });
    if (kept != pictures_.end()) {
        std::rotate(pictures_.begin(), kept, kept + 1);
    } else {
        constexpr std::size_t MostPictures = 2;
        if (pictures_.size() == MostPictures)
            pictures_.pop_back();
        pictures_.insert(pictures_.begin(), {entries, unit, ratio, QImage(pixels.size(), QImage::Format_RGB32)});
        QImage& image = pictures_.front().image;
        image.fill(Qt::white);
        QPainter picture(&image);
        picture.setRenderHints(painter.renderHints());
        picture.setTransform(toPixels * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        paintEntries(picture, entries, onPixels, unit);
    }
    QImage& picture = pictures_.front().image;
    // Told its ratio only now: it was painted in device pixels.
    picture.setDevicePixelRatio(ratio);
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(pixels.topLeft()) / ratio, picture);
    painter.restore();
    if (framed) {
        painter.save();
        paintFrame(painter, onPixels, unit);
        painter.restore();
    }
}

QSizeF LegendPicture::Size(const std::vector<LegendEntry>& entries, qreal unit)
{
    if (entries != measuredEntries_) {
        measuredEntries_ = entries;
        measuredSizes_.clear();
    }
    for (const auto& [measuredUnit, size] : measuredSizes_)
        if (measuredUnit == unit)
            return size;
    // A window resized again and again would gather sizes without end.
    constexpr std::size_t MostUnits = 32;
    if (measuredSizes_.size() >= MostUnits)
        measuredSizes_.clear();
    measuredSizes_.emplace_back(unit, LegendSize(entries, unit));
    return measuredSizes_.back().second;
}
