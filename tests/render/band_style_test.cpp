// How the pulsar chart shows its bands, its verdicts and its labels so that
// every view stays legible: each band's edges in its colour and a tint that
// never darkens the plot much, however many bands overlap; no tint for a
// band over all the view; an effect that is not yet a test dashed and
// without a band; the excluded region's label where no line runs.
#include "physics/test_deviation.h"
#include "render/pulsar_chart.h"
#include "render/pulsar_corners.h"
#include "render/pulsar_legend.h"
#include "render/pulsar_metrics.h"
#include "render/pulsar_panel.h"
#include "render/pulsar_range.h"
#include "tests/support/literature_systems.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace {

MassSolutionOptions doublePulsarOptions()
{
    MassSolutionOptions options;
    options.massRatio = literature::DoublePulsarMassRatio;
    return options;
}

// The chart on a page twice a file's size, so that a band's thin edge is
// more than a pixel wide.
constexpr QSizeF Area(1800, 1200);

QImage picture(const PulsarChart& chart, const PulsarChartView& view)
{
    QImage image(Area.toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintPulsarChart(painter, chart, view, Area);
    return image;
}

std::string plainText(const RichLine& line)
{
    std::string text;
    for (const TextRun& run : line)
        text += run.text.toStdString();
    return text;
}

// The range's sides scaled about its middle.
MassRange scaled(const MassRange& r, long double factor)
{
    const long double x = (r.pulsarMin + r.pulsarMax) / 2, y = (r.companionMin + r.companionMax) / 2;
    const long double w = (r.pulsarMax - r.pulsarMin) * factor / 2, h = (r.companionMax - r.companionMin) * factor / 2;
    return {x - w, x + w, y - h, y + h};
}

// Darkening of a pixel by a line of colour c over the ground: the ground
// less the pixel points the way the ground less c does.
double cosineOfDarkening(QRgb ground, QRgb pixel, const QColor& c)
{
    const double d[] = {double(qRed(ground) - qRed(pixel)), double(qGreen(ground) - qGreen(pixel)),
                        double(qBlue(ground) - qBlue(pixel))};
    const double e[] = {double(qRed(ground) - c.red()), double(qGreen(ground) - c.green()),
                        double(qBlue(ground) - c.blue())};
    const double dot = d[0] * e[0] + d[1] * e[1] + d[2] * e[2];
    const double norms = std::hypot(d[0], d[1], d[2]) * std::hypot(e[0], e[1], e[2]);
    return norms > 0 ? dot / norms : 0;
}

struct ViewCase {
    const char* name;
    long double zoomOut; // of the crossing view
    int tinted;          // bands narrower than half the view
};

std::ostream& operator<<(std::ostream& os, const ViewCase& c)
{
    return os << c.name;
}

// The Double Pulsar's crossing view, where γ, r and R cover all of it and
// the bands of ω̇, s and Ṗb, narrower, overlap about the crossing; and a view
// two and a half times as wide, where γ's edge comes in too.
const ViewCase Views[] = {
    {"crossing", 1, 3},
    {"wider", 2.5L, 3},
};

class BandStyle : public testing::TestWithParam<ViewCase> {};

TEST_P(BandStyle, KeepsThePlotLightAndEachBandsEdgesInItsColour)
{
    const ViewCase& c = GetParam();
    const BinarySystem system = literature::DoublePulsar();
    PulsarChartView view;
    view.range = scaled(*CrossingRange(SolveMasses(system, doublePulsarOptions())), c.zoomOut);
    view.bands = true;
    view.markCrossing = false;
    view.language = Language::English;
    // The excluded region's label may move where a band's edge would cross
    // it; here only the bands matter.
    view.hiddenKeys = {"mass-function"};
    const PulsarChart chart = TracePulsarChart(system, doublePulsarOptions(), view, 300);
    const PulsarChartLayout layout = LayoutPulsarChart(Area, view);

    int tinted = 0;
    for (const PulsarLocus& locus : chart.loci)
        tinted += locus.effect.constraint->kind == ConstraintKind::Locus && BandTinted(locus, view.range);
    EXPECT_EQ(tinted, c.tinted);


    // The same chart without its bands: what the tints and edges add to it.
    const QImage banded = picture(chart, view);
    PulsarChartView plain = view;
    plain.bands = false;
    const QImage bare = picture(chart, plain);

    // Wherever no band's edge runs, the tints together darken no pixel by
    // more than a quarter: three tints of a quarter each, stacked, would
    // leave less than half of it.
    QImage edges(banded.size(), QImage::Format_RGB32);
    edges.fill(Qt::white);
    {
        QPainter mask(&edges);
        mask.setPen(QPen(Qt::black, 8));
        for (const PulsarLocus& locus : chart.loci)
            for (const std::vector<LocusBranch>* edge : {&locus.band.lower, &locus.band.upper})
                for (const LocusBranch& branch : *edge) {
                    QPolygonF line;
                    for (const MassPoint& m : branch.points)
                        line << layout.toDevice(m);
                    mask.drawPolyline(line);
                }
    }
    const QRect inside = layout.plot.toAlignedRect().adjusted(3, 3, -3, -3);
    int darkened = 0, probed = 0;
    for (int y = inside.top(); y <= inside.bottom(); y += 2)
        for (int x = inside.left(); x <= inside.right(); x += 2) {
            if (edges.pixel(x, y) != qRgb(255, 255, 255))
                continue;
            const QRgb with = banded.pixel(x, y), without = bare.pixel(x, y);
            ++probed;
            using Channel = int (*)(QRgb);
            for (const Channel channel : {Channel(qRed), Channel(qGreen), Channel(qBlue)})
                if (channel(with) < 0.74 * channel(without) - 1) {
                    ++darkened;
                    break;
                }
        }
    EXPECT_GT(probed, 100000);
    EXPECT_EQ(darkened, 0);

    // Along every edge in the view, the pixels it darkens darken towards its
    // band's colour.
    int edgesSeen = 0;
    for (const PulsarLocus& locus : chart.loci) {
        const QColor colour = ColourOf(*locus.effect.constraint);
        for (const std::vector<LocusBranch>* edge : {&locus.band.lower, &locus.band.upper})
            for (const LocusBranch& branch : *edge) {
                SCOPED_TRACE(locus.effect.constraint->key);
                int samples = 0, inColour = 0;
                for (std::size_t i = 0; i + 1 < branch.points.size(); i += 3) {
                    const QPointF at = layout.toDevice(branch.points[i]);
                    if (!layout.plot.adjusted(8, 8, -8, -8).contains(at))
                        continue;
                    // The most darkened pixel near the point.
                    QPoint darkest;
                    int most = 0;
                    for (int dy = -2; dy <= 2; ++dy)
                        for (int dx = -2; dx <= 2; ++dx) {
                            const int x = int(at.x()) + dx, y = int(at.y()) + dy;
                            const QRgb w = banded.pixel(x, y), o = bare.pixel(x, y);
                            const int by = qRed(o) + qGreen(o) + qBlue(o) - qRed(w) - qGreen(w) - qBlue(w);
                            if (by > most) {
                                most = by;
                                darkest = QPoint(x, y);
                            }
                        }
                    ++samples;
                    inColour += most > 60
                                && cosineOfDarkening(bare.pixel(darkest), banded.pixel(darkest), colour) > 0.97;
                }
                if (samples < 5)
                    continue;
                ++edgesSeen;
                EXPECT_GE(inColour, 0.8 * samples) << inColour << " of " << samples;
            }
    }
    EXPECT_GE(edgesSeen, 5);

    // A band over all of the view is named so in the legend, and no other.
    for (const PulsarLocus& locus : chart.loci) {
        if (locus.effect.constraint->kind != ConstraintKind::Locus)
            continue;
        for (const LegendEntry& entry : LegendEntries(chart, view))
            if (entry.swatch != LegendEntry::None && entry.colour == ColourOf(*locus.effect.constraint)) {
                const bool says = plainText(entry.text).find("(1σ band covers the view)") != std::string::npos;
                EXPECT_EQ(says, locus.bandCoversRange) << plainText(entry.text);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(DoublePulsar, BandStyle, testing::ValuesIn(Views),
                         [](const auto& info) { return std::string(info.param.name); });

// The inset always shows the bands, and leaves those over all of it
// untinted as the crossing view does: the legend names them, in the whole
// view whose own bands they do not cover.
TEST(InsetBands, ThatCoverItAreNamedInTheLegend)
{
    PulsarChartView view;
    view.range = {0, 3, 0, 3};
    view.inset = true;
    view.language = Language::English;
    const PulsarChart chart = TracePulsarChart(literature::DoublePulsar(), doublePulsarOptions(), view, 300);
    std::vector<std::string> covering;
    for (const LegendEntry& entry : LegendEntries(chart, view)) {
        const std::string words = plainText(entry.text);
        if (words.find("(1σ band covers the inset)") != std::string::npos)
            covering.push_back(words.substr(0, words.find(' ')));
    }
    EXPECT_EQ(covering, (std::vector<std::string>{"γ", "r", "R"}));
    view.inset = false;
    for (const LegendEntry& entry : LegendEntries(chart, view))
        EXPECT_EQ(plainText(entry.text).find("inset"), std::string::npos) << plainText(entry.text);
}

// An orbital decay measured to ten times the size of its prediction cannot
// tell the prediction from no decay at all: its locus is drawn, dashed, and
// it has no band; the legend shows a dashed swatch and says so.
TEST(NotATestYet, IsDashedWithoutABand)
{
    BinarySystem system = literature::DoublePulsar();
    system[ParameterId::OrbitalPeriodDecay] = Measurement{-1.247920e-12L, 1.3e-11L};
    PulsarChartView view;
    view.range = {0, 3, 0, 3};
    view.bands = true;
    view.markCrossing = false;
    view.language = Language::English;
    view.hiddenKeys = {"OMDOT", "GAMMA", "M2", "R", "SINI", "mass-function"};
    const PulsarChart chart = TracePulsarChart(system, doublePulsarOptions(), view, 300);
    const PulsarLocus* decay = nullptr;
    for (const PulsarLocus& locus : chart.loci)
        if (locus.effect.constraint->id == ConstraintId::OrbitalPeriodDecay)
            decay = &locus;
    ASSERT_TRUE(decay);
    EXPECT_EQ(decay->verdict, Verdict::NotATestYet);
    ASSERT_FALSE(decay->branches.empty());
    EXPECT_TRUE(decay->band.lower.empty() && decay->band.upper.empty() && decay->fill.empty());

    const std::vector<LegendEntry> legend = LegendEntries(chart, view);
    ASSERT_GE(legend.size(), 2u);
    EXPECT_EQ(legend[0].swatch, LegendEntry::Dashed);
    EXPECT_NE(plainText(legend[1].text).find("– not yet a test"), std::string::npos) << plainText(legend[1].text);

    // Along its line, stretches in its colour and stretches of white in
    // turn, about seven units of the one to four and a half of the other.
    const QImage image = picture(chart, view);
    const PulsarChartLayout layout = LayoutPulsarChart(Area, view);
    const QColor green = ColourOf(*decay->effect.constraint);
    int on = 0, off = 0, changes = 0;
    std::optional<bool> last;
    for (const LocusBranch& branch : decay->branches)
        for (std::size_t i = 0; i + 1 < branch.points.size(); ++i) {
            const QPointF a = layout.toDevice(branch.points[i]), b = layout.toDevice(branch.points[i + 1]);
            const int steps = int(std::ceil(QLineF(a, b).length() * 2));
            for (int k = 0; k < steps; ++k) {
                const QPointF at = a + (b - a) * (qreal(k) / steps);
                if (!layout.plot.adjusted(8, 8, -8, -8).contains(at))
                    continue;
                const QColor pixel = image.pixelColor(int(at.x()), int(at.y()));
                const bool coloured = std::abs(pixel.red() - green.red()) + std::abs(pixel.green() - green.green())
                                          + std::abs(pixel.blue() - green.blue())
                                      < 90;
                (coloured ? on : off) += 1;
                changes += last && *last != coloured;
                last = coloured;
            }
        }
    EXPECT_GT(changes, 20);
    const double share = double(on) / (on + off);
    EXPECT_NEAR(share, pulsar_metrics::NotATestDash / (pulsar_metrics::NotATestDash + pulsar_metrics::NotATestGap), 0.12);
}

// A decay measured positive, which no masses give, but with a sigma that
// allows the prediction as well as none: not yet a test, and not called
// outside the plot, for there is no locus anywhere.
TEST(NotATestYet, WithNoLocusIsNotCalledOutside)
{
    BinarySystem system = literature::DoublePulsar();
    system[ParameterId::OrbitalPeriodDecay] = Measurement{0.5e-12L, 1e-12L};
    PulsarChartView view;
    view.range = {0, 3, 0, 3};
    view.language = Language::English;
    const PulsarChart chart = TracePulsarChart(system, doublePulsarOptions(), view, 200);
    bool found = false;
    for (const LegendEntry& entry : LegendEntries(chart, view))
        if (entry.swatch == LegendEntry::Dashed) {
            found = true;
            EXPECT_EQ(plainText(entry.text).find("outside"), std::string::npos) << plainText(entry.text);
        }
    EXPECT_TRUE(found);
}

// The legend's words for each verdict, the deviation signed as the ratio
// less 1 is, with a plus as well as a minus.
struct VerdictCase {
    Verdict verdict;
    std::optional<long double> deviation;
    Language language;
    const char* words;
};

TEST(VerdictWords, NameTheVerdictAndTheSignedDeviation)
{
    const VerdictCase cases[] = {
        {Verdict::GivesMasses, std::nullopt, Language::English, "gives the masses"},
        {Verdict::Agrees, 0.74L, Language::English, "agrees, +0.7σ"},
        {Verdict::Agrees, -0.14L, Language::German, "stimmt, −0,1σ"},
        {Verdict::Disagrees, -3.54L, Language::English, "disagrees, −3.5σ"},
        {Verdict::Disagrees, 114.2L, Language::German, "weicht ab, +114σ"},
        {Verdict::NotATestYet, 1.9L, Language::English, "not yet a test"},
        {Verdict::NotATestYet, std::nullopt, Language::German, "noch kein Test"},
    };
    for (const VerdictCase& c : cases)
        EXPECT_EQ(plainText(VerdictWords(c.verdict, c.deviation, c.language)), c.words);
}

// A time dilation measured 40 sigma above its prediction fails the test: its
// legend line says so and is set apart; the others are not.
TEST(VerdictWords, SetAFailedTestApart)
{
    BinarySystem system = literature::DoublePulsar();
    system[ParameterId::TimeDilation] = Measurement{0.384045e-3L + 40 * 0.094e-6L, 0.094e-6L};
    PulsarChartView view;
    view.range = {0, 3, 0, 3};
    view.language = Language::English;
    const PulsarChart chart = TracePulsarChart(system, doublePulsarOptions(), view, 200);
    int failed = 0;
    for (const LegendEntry& entry : LegendEntries(chart, view)) {
        const bool disagrees = plainText(entry.text).find("disagrees, +") != std::string::npos;
        EXPECT_EQ(entry.failed, disagrees) << plainText(entry.text);
        failed += entry.failed;
    }
    EXPECT_EQ(failed, 1);
}

// The "sin i > 1" label stands in the excluded region with no line through
// it, in views where the region's lower right corner, where it used to
// stand, has the periastron advance's line running through it.
struct LabelCase {
    const char* name;
    MassRange range;
    bool cornerCrossed; // a line runs through the corner's place
};

std::ostream& operator<<(std::ostream& os, const LabelCase& c)
{
    return os << c.name;
}

const LabelCase Labels[] = {
    {"whole", {0, 3, 0, 3}, true},
    {"advance_through_the_corner", {0, 2.72L, 0, 2.72L}, true},
    {"panned_right", {0.35L, 2.95L, 0, 2.6L}, true},
    {"zoomed_in", {0.9L, 1.9L, 0.5L, 1.5L}, false},
};

class ExcludedLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(ExcludedLabel, StandsWhereNoLineRuns)
{
    const LabelCase& c = GetParam();
    PulsarChartView view;
    view.range = c.range;
    const PulsarChart chart = TracePulsarChart(literature::DoublePulsar(), doublePulsarOptions(), view, 300);
    const PulsarChartLayout layout = LayoutPulsarChart(PulsarPageSize, view);
    const PulsarLocus* excluded = nullptr;
    for (const PulsarLocus& locus : chart.loci)
        if (locus.effect.constraint->kind == ConstraintKind::ExcludedRegion)
            excluded = &locus;
    ASSERT_TRUE(excluded);
    const QSizeF size(62, 10);
    const qreal pad = 4, margin = 10;
    // Whether a line passes within the box: points every quarter of a unit
    // along every segment.
    const auto crossed = [&](const QRectF& box) {
        for (const PulsarLocus& locus : chart.loci)
            for (const LocusBranch& branch : locus.branches)
                for (std::size_t i = 0; i + 1 < branch.points.size(); ++i) {
                    const QPointF a = layout.toDevice(branch.points[i]), b = layout.toDevice(branch.points[i + 1]);
                    const int steps = int(std::ceil(QLineF(a, b).length() * 4)) + 1;
                    for (int k = 0; k <= steps; ++k)
                        if (box.contains(a + (b - a) * (qreal(k) / steps)))
                            return true;
                }
        return false;
    };
    const QRectF corner(QPointF(layout.plot.right() - margin - size.width(), layout.plot.bottom() - margin - size.height()),
                        size);
    EXPECT_EQ(crossed(corner.adjusted(-pad, -pad, pad, pad)), c.cornerCrossed);

    const std::optional<QRectF> box = FreeLabelBox(size, pad, margin, layout, chart.loci, view, excluded->fill);
    ASSERT_TRUE(box);
    EXPECT_FALSE(crossed(box->adjusted(-pad + 0.01, -pad + 0.01, pad - 0.01, pad - 0.01)));
    for (const QPointF& p : {box->topLeft(), box->topRight(), box->bottomLeft(), box->bottomRight()})
        EXPECT_TRUE(FillContains(excluded->fill, layout.toMasses(p)));
    EXPECT_TRUE(layout.plot.contains(*box));
}

INSTANTIATE_TEST_SUITE_P(DoublePulsar, ExcludedLabel, testing::ValuesIn(Labels),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
