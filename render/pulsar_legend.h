#pragma once

#include "physics/test_deviation.h"
#include "render/pulsar_chart.h"
#include "render/rich_text.h"

#include <QColor>
#include <QImage>
#include <QPainter>

// The legend: each locus drawn, by its symbol and effect, with its measured
// value; then which pair of loci gave the masses, and the masses.
struct LegendEntry {
    // Line: a locus; Band: a locus between its band's edges, TintedBand the
    // same on the band's tint; Dashed: the locus of an effect that is not
    // yet a test; Region: a tint.
    enum Swatch { None, Line, Region, Dashed, Band, TintedBand };
    Swatch swatch = None;
    QColor colour;
    RichLine text;
    bool indented = false; // a value under its effect's name
    bool gapBefore = false;
    bool failed = false; // a test that disagrees: its words set so as to stand out
    friend bool operator==(const LegendEntry&, const LegendEntry&) = default;
};
std::vector<LegendEntry> LegendEntries(const PulsarChart& chart, const PulsarChartView& view);
class LegendPicture;

// "Massen aus %1 und %2:", the source of its translations.
extern const char* const MassesFromText;
// text with %1 and %2 replaced by the symbols.
RichLine SymbolsText(const QString& text, const RichLine& first, const RichLine& second);
// What a measured effect says of relativity, as the legend gives it after
// the measured value: "gibt die Massen", "stimmt, +0,7σ", "weicht ab,
// −3,5σ", "noch kein Test"; the deviation signed as the ratio less 1 is
// (see Deviation), with its sign written out either way.
RichLine VerdictWords(Verdict verdict, std::optional<long double> deviation, Language language);
// "m_P = 1.3381 ± 0.0007 M⊙", index "P" or "C".
RichLine MassLine(const char* index, const Estimate& mass, Language language);

// The legend's size at the layout's scale.
QSizeF LegendSize(const std::vector<LegendEntry>& entries, qreal unit);

// Whether the whole legend fits the room the area leaves right of its
// plot. A window shows it there when it does, and else not at all: its
// side panel names the loci, and in the plot it would cover them. A
// picture asked to measure its legend keeps the measure for next time.
bool LegendFitsBeside(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                      LegendPicture* measured = nullptr);

// Where the chart stands in an area whose room right of the plot is too
// narrow for the legend: the same width, less high, so that the plot
// shrinks and the legend fits beside it; the area itself where the legend
// fits already, or where the plot would lose more than a fifth of its side.
QSizeF AreaForLegendBeside(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                           LegendPicture* measured = nullptr);

// The area of a picture of the chart as laid out in `area`, the same plot at
// the same place and scale, with the legend (when the view has one) beside
// the plot and no empty room right of it or below: what a window exports.
// Whole pixels at the ratio, so the picture is just that large.
QSizeF AreaWithLegendBeside(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                            qreal pixelRatio);

// Paints the entries in the box; framed on white when it stands in the plot.
void PaintLegend(QPainter& painter, const std::vector<LegendEntry>& entries, const QRectF& box, qreal unit,
                 bool framed);

// A legend painted once and shown again while its entries, size and unit
// stay the same: a window's chart is redrawn at every step of a zoom, its
// legend seldom changes, and setting its words is slow. Its box is put on
// whole pixels (a fraction of a pixel from where it is asked for). Only for
// painters onto images; vector files get the words themselves.
class LegendPicture {
public:
    void Paint(QPainter& painter, const std::vector<LegendEntry>& entries, const QRectF& box, qreal unit, bool framed);
    // LegendSize, measured once for each unit while the entries stay the
    // same: a chart that sets its legend smaller to fit asks for it at
    // several units at every step.
    QSizeF Size(const std::vector<LegendEntry>& entries, qreal unit);

private:
    std::vector<LegendEntry> measuredEntries_;
    std::vector<std::pair<qreal, QSizeF>> measuredSizes_; // by unit

    // The last two legends painted, the latest first: zoomed in and out
    // about the crossing, a chart sets its legend smaller at one step and
    // not at the next, and painted the words anew at every step.
    struct Picture {
        std::vector<LegendEntry> entries;
        qreal unit = 0, ratio = 0;
        QImage image; // the box's inside, in device pixels
    };
    std::vector<Picture> pictures_;
};
