// The chart of a par file, read back from the files orbelin-chart writes:
// the SVG parsed and rendered by rsvg-convert, the PDF rendered by pdftoppm
// and read by pdftotext. Each locus is checked against its relation written
// out here as a plain formula of general relativity, evaluated at the
// drawn points mapped back to masses.
#include "process_run.h"

#include "params/par_file.h"
#include "render/pulsar_chart.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace {

// ---- The relations, independently of the program's physics ----

constexpr long double SunTime = 4.925490947e-6L; // G M_sun / c^3, s
constexpr long double Pi = 3.14159265358979323846L;

// The example's timing values, read as plain "KEY VALUE" lines.
std::map<std::string, long double> parValues(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<std::string, long double> values;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && !line.startsWith('#'))
            values[words[0].toStdString()] = std::strtold(words[1].constData(), nullptr);
    }
    if (values.count("PBDOT") && std::fabs(values["PBDOT"]) > 1e-6L)
        values["PBDOT"] *= 1e-12L; // given in units of 1e-12
    return values;
}

using Relation = std::function<long double(long double mp, long double mc)>;

// Each effect's prediction minus its measured value, zero on the locus.
std::map<QString, Relation> relationsOf(std::map<std::string, long double> v, long double massRatio)
{
    const long double pb = v["PB"] * 86400, e = v["ECC"], x = v["A1"];
    const long double n = 2 * Pi / pb;
    const long double yearSeconds = 365.25L * 86400;
    std::map<QString, Relation> r;
    // Periastron advance, degrees per year.
    r["#0072b2"] = [=](long double mp, long double mc) {
        const long double m = mp + mc;
        return 3 * std::pow(n, 5.0L / 3) * std::pow(SunTime * m, 2.0L / 3) / (1 - e * e) * 180 / Pi * yearSeconds
               - v.at("OMDOT");
    };
    // Time dilation, seconds.
    r["#d55e00"] = [=](long double mp, long double mc) {
        const long double m = mp + mc;
        return e * std::pow(n, -1.0L / 3) * std::pow(SunTime, 2.0L / 3) * std::pow(m, -4.0L / 3) * mc * (mp + 2 * mc)
               - v.at("GAMMA");
    };
    // Orbital decay by gravitational waves, s/s.
    r["#009e73"] = [=](long double mp, long double mc) {
        const long double m = mp + mc;
        const long double fe = (1 + 73.0L / 24 * e * e + 37.0L / 96 * e * e * e * e) / std::pow(1 - e * e, 3.5L);
        return -192 * Pi / 5 * std::pow(n, 5.0L / 3) * fe * std::pow(SunTime, 5.0L / 3) * mp * mc
                   * std::pow(m, -1.0L / 3)
               - v.at("PBDOT");
    };
    if (v.count("M2"))
        r["#e69f00"] = [=](long double, long double mc) { return mc - v.at("M2"); };
    if (v.count("SINI"))
        r["#cc79a7"] = [=](long double mp, long double mc) {
            const long double m = mp + mc;
            return x * std::pow(n, 2.0L / 3) * std::pow(SunTime, -1.0L / 3) * std::pow(m, 2.0L / 3) / mc - v.at("SINI");
        };
    if (massRatio > 0)
        r["#882255"] = [=](long double mp, long double mc) { return mp / mc - massRatio; };
    // The mass function's edge: m_C^3 / M^2 = f.
    r["#999999"] = [=](long double mp, long double mc) {
        const long double f = 4 * Pi * Pi * x * x * x / (SunTime * pb * pb);
        return mc * mc * mc / ((mp + mc) * (mp + mc)) - f;
    };
    return r;
}

// How far, in pixels, the point lies off the relation's zero: the residual
// over its gradient in pixels, by central differences.
double pixelsOff(const Relation& relation, const PulsarChartLayout& layout, QPointF p)
{
    const qreal h = 0.01;
    const auto at = [&](QPointF q) {
        const MassPoint m = layout.toMasses(q);
        return relation(m.m1, m.m2);
    };
    const long double gx = (at(p + QPointF(h, 0)) - at(p - QPointF(h, 0))) / (2 * h);
    const long double gy = (at(p + QPointF(0, h)) - at(p - QPointF(0, h))) / (2 * h);
    return double(std::fabs(at(p)) / std::hypot(gx, gy));
}

// ---- The SVG as drawn: each shape with the pen and brush of its group ----

struct Shape {
    QString element; // polyline, path, circle, rect, text
    QString stroke, fill;
    double strokeWidth = 0;
    std::vector<QPointF> points; // polyline and path vertices; circle centre; rect corners; text origin
    double radius = 0;
    QString text;
};

std::vector<QPointF> numbersToPoints(const QString& text)
{
    static const QRegularExpression Number(QStringLiteral("-?[0-9.]+(?:e-?[0-9]+)?"));
    std::vector<double> numbers;
    for (auto it = Number.globalMatch(text); it.hasNext();)
        numbers.push_back(it.next().captured().toDouble());
    std::vector<QPointF> points;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

std::vector<Shape> shapesOf(const QByteArray& svg)
{
    std::vector<Shape> shapes;
    QXmlStreamReader xml(svg);
    QString stroke, fill;
    double width = 0;
    QTransform transform;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        const QString name = xml.name().toString();
        if (name == QLatin1String("g")) {
            stroke = a.value(QLatin1String("stroke")).toString();
            fill = a.value(QLatin1String("fill")).toString();
            width = a.value(QLatin1String("stroke-width")).toDouble();
            const auto m = numbersToPoints(a.value(QLatin1String("transform")).toString());
            transform = m.size() == 3 ? QTransform(m[0].x(), m[0].y(), m[1].x(), m[1].y(), m[2].x(), m[2].y())
                                      : QTransform();
            continue;
        }
        Shape s{name, stroke, fill, width, {}, 0, {}};
        if (name == QLatin1String("polyline"))
            s.points = numbersToPoints(a.value(QLatin1String("points")).toString());
        else if (name == QLatin1String("path"))
            s.points = numbersToPoints(a.value(QLatin1String("d")).toString());
        else if (name == QLatin1String("circle")) {
            s.points = {QPointF(a.value(QLatin1String("cx")).toDouble(), a.value(QLatin1String("cy")).toDouble())};
            s.radius = a.value(QLatin1String("r")).toDouble();
        } else if (name == QLatin1String("rect")) {
            const QPointF corner(a.value(QLatin1String("x")).toDouble(), a.value(QLatin1String("y")).toDouble());
            s.points = {corner, corner + QPointF(a.value(QLatin1String("width")).toDouble(),
                                                 a.value(QLatin1String("height")).toDouble())};
        } else if (name == QLatin1String("text")) {
            s.points = {QPointF(a.value(QLatin1String("x")).toDouble(), a.value(QLatin1String("y")).toDouble())};
            s.text = xml.readElementText();
        } else {
            continue;
        }
        for (QPointF& p : s.points)
            p = transform.map(p);
        shapes.push_back(std::move(s));
    }
    return shapes;
}

// ---- The charts ----

struct PulsarCase {
    const char* name;
    const char* par;
    QStringList extra; // the mass ratio, where there is one; the first-order relations the test writes out
    long double massRatio;
};

std::ostream& operator<<(std::ostream& os, const PulsarCase& c)
{
    return os << c.name;
}

const PulsarCase Pulsars[] = {
    // As observed: the relations below read the file's PBDOT as it stands,
    // at first order.
    {"hulse_taylor", "B1913+16.par", {"--no-kinematic-correction", "--first-order"}, 0},
    {"b1534", "B1534+12.par", {"--no-kinematic-correction", "--first-order"}, 0},
    {"double_pulsar", "J0737-3039A.par",
     {"--mass-ratio", "1.0714", "--mass-ratio-sigma", "0.0011", "--no-kinematic-correction", "--first-order"}, 1.0714L},
};

QString parPath(const PulsarCase& c)
{
    return QStringLiteral(ORBELIN_EXAMPLES_DIR "/") + QLatin1String(c.par);
}

// The view orbelin-chart draws for these arguments, and the chart it traces,
// for the layouts that map the page back to masses.
const MassRange Range{0, 3, 0, 3};

PulsarChart traced(const PulsarCase& c, PulsarChartView& view)
{
    const auto file = ReadParFile(parPath(c).toStdString());
    EXPECT_TRUE(std::holds_alternative<ParFile>(file));
    view.range = Range;
    view.bands = true;
    view.inset = true;
    MassSolutionOptions options;
    if (c.massRatio > 0)
        options.massRatio = Measurement{c.massRatio, 0.0011L};
    options.kinematic.enabled = !c.extra.contains(QStringLiteral("--no-kinematic-correction"));
    return TracePulsarChart(std::get<ParFile>(file).system, options, view);
}

QByteArray chartFile(const PulsarCase& c, const QTemporaryDir& dir, const QString& name, const QStringList& more = {})
{
    const QString path = dir.filePath(name);
    const ProcessRun run = RunChart(QStringList{"--par", parPath(c), "--range", "0:3,0:3", "--bands", "--inset", "-o", path}
                                    + c.extra + more);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

class PulsarFile : public testing::TestWithParam<PulsarCase> {};

// Every point of every locus, in the main plot (pen 2) and in the inset (pen
// 1.6), lies within a pixel of its relation; each relation is drawn.
TEST_P(PulsarFile, LociLieOnTheirRelations)
{
    const PulsarCase& c = GetParam();
    QTemporaryDir dir;
    const auto shapes = shapesOf(chartFile(c, dir, QStringLiteral("chart.svg")));
    PulsarChartView view;
    const PulsarChart chart = traced(c, view);
    const PulsarChartLayout main = LayoutPulsarChart(PulsarPageSize, view);
    const auto inset = LayoutPulsarInset(chart, view, PulsarPageSize);
    ASSERT_TRUE(inset);
    const auto relations = relationsOf(parValues(parPath(c)), c.massRatio);
    std::map<QString, int> drawn;
    for (const Shape& s : shapes) {
        if (s.element != QLatin1String("polyline") || !relations.count(s.stroke))
            continue;
        const PulsarChartLayout* layout = s.strokeWidth == 2 || s.strokeWidth == 1 ? &main
                                          : s.strokeWidth == 1.6 || s.strokeWidth == 0.8 ? &*inset
                                                                                          : nullptr;
        // Only the loci's pens: 2 and 1.6, half that for the mass function's edge.
        const bool edge = s.stroke == QLatin1String("#999999");
        if (!layout || (edge != (s.strokeWidth == 1 || s.strokeWidth == 0.8)) || s.points.size() < 3)
            continue;
        for (const QPointF& p : s.points) {
            ASSERT_LT(pixelsOff(relations.at(s.stroke), *layout, p), 1.0)
                << s.stroke.toStdString() << " at " << p.x() << ", " << p.y();
            EXPECT_TRUE(layout->plot.adjusted(-0.01, -0.01, 0.01, 0.01).contains(p));
        }
        ++drawn[s.stroke];
    }
    for (const auto& [colour, relation] : relations)
        EXPECT_GT(drawn[colour], 0) << colour.toStdString() << " is not drawn";
}

// The shaded region's edge inside the plot is the mass function's curve:
// every vertex off the plot's frame lies on m_C^3 / M^2 = f.
TEST_P(PulsarFile, ExcludedRegionEndsOnTheMassFunction)
{
    const PulsarCase& c = GetParam();
    QTemporaryDir dir;
    const auto shapes = shapesOf(chartFile(c, dir, QStringLiteral("chart.svg")));
    PulsarChartView view;
    traced(c, view);
    const PulsarChartLayout main = LayoutPulsarChart(PulsarPageSize, view);
    const Relation f = relationsOf(parValues(parPath(c)), 0).at("#999999");
    int onCurve = 0;
    bool found = false;
    // The region is the mass function's grey, lightened, laid on the white.
    const auto lighterGrey = [](const QString& fill) {
        const QColor c(fill);
        return c.isValid() && c.red() == c.green() && c.green() == c.blue() && c.red() > 0x99 && c.red() < 0xff;
    };
    for (const Shape& s : shapes) {
        if (s.element != QLatin1String("path") || !lighterGrey(s.fill) || s.points.size() < 4)
            continue;
        found = true;
        for (const QPointF& p : s.points) {
            const QRectF& plot = main.plot;
            const bool onFrame = std::fabs(p.x() - plot.left()) < 1e-3 || std::fabs(p.x() - plot.right()) < 1e-3
                                 || std::fabs(p.y() - plot.top()) < 1e-3 || std::fabs(p.y() - plot.bottom()) < 1e-3;
            if (onFrame)
                continue;
            EXPECT_LT(pixelsOff(f, main, p), 1.0) << p.x() << ", " << p.y();
            ++onCurve;
        }
        // Below the edge: the plot's lower right corner is a vertex of the region.
        EXPECT_NE(std::find_if(s.points.begin(), s.points.end(),
                               [&](QPointF p) { return (p - main.plot.bottomRight()).manhattanLength() < 1e-3; }),
                  s.points.end());
    }
    EXPECT_TRUE(found);
    EXPECT_GT(onCurve, 20);
}

// The crossing's mark, a circle in the main plot and one in the inset, stands
// at the masses that --solve reports.
TEST_P(PulsarFile, CrossingIsMarkedAtTheMasses)
{
    const PulsarCase& c = GetParam();
    QTemporaryDir dir;
    const auto shapes = shapesOf(chartFile(c, dir, QStringLiteral("chart.svg")));
    const ProcessRun solve = RunChart(QStringList{"--par", parPath(c), "--solve", "--json"} + c.extra);
    ASSERT_EQ(solve.exitCode, 0);
    const QRegularExpression Mass(QStringLiteral("\"%1\": \\{\"value\": ([-0-9.e]+)"));
    const auto massNamed = [&](const char* key) {
        return QRegularExpression(Mass.pattern().arg(QLatin1String(key))).match(QString::fromUtf8(solve.out)).captured(1).toDouble();
    };
    const MassPoint masses{massNamed("pulsar_mass"), massNamed("companion_mass")};
    PulsarChartView view;
    const PulsarChart chart = traced(c, view);
    const PulsarChartLayout main = LayoutPulsarChart(PulsarPageSize, view);
    const auto inset = LayoutPulsarInset(chart, view, PulsarPageSize);
    ASSERT_TRUE(inset);
    std::vector<QPointF> circles;
    for (const Shape& s : shapes)
        // The rings of 5 pixels drawn with the mark's pen; the dots over ω and
        // the Sun's signs in the legend are circles too.
        if (s.element == QLatin1String("circle") && s.stroke == QLatin1String("#000000") && s.strokeWidth == 1.4
            && s.radius == 5)
            circles.push_back(s.points.front());
    ASSERT_EQ(circles.size(), 2u);
    for (const PulsarChartLayout* layout : {&main, &*inset}) {
        const QPointF want = layout->toDevice(masses);
        const bool marked = std::any_of(circles.begin(), circles.end(),
                                        [&](QPointF p) { return QLineF(p, want).length() < 0.5; });
        EXPECT_TRUE(marked) << "no mark at " << want.x() << ", " << want.y();
    }
}

// The inset's frame is drawn around its plot, and each of its tick labels
// names the masses at its tick mark.
TEST_P(PulsarFile, InsetHasItsFrameAndTicks)
{
    const PulsarCase& c = GetParam();
    QTemporaryDir dir;
    const auto shapes = shapesOf(chartFile(c, dir, QStringLiteral("chart.svg"), {"--language", "en"}));
    PulsarChartView view;
    const PulsarChart chart = traced(c, view);
    const auto inset = LayoutPulsarInset(chart, view, PulsarPageSize);
    ASSERT_TRUE(inset);
    const QRectF& plot = inset->plot;
    const bool framed = std::any_of(shapes.begin(), shapes.end(), [&](const Shape& s) {
        return s.element == QLatin1String("rect") && s.fill == QLatin1String("none")
               && QLineF(s.points[0], plot.topLeft()).length() < 0.01
               && QLineF(s.points[1], plot.bottomRight()).length() < 0.01;
    });
    EXPECT_TRUE(framed);
    // Tick marks: short black lines rising from the inset's bottom edge.
    std::vector<double> marks;
    for (const Shape& s : shapes)
        if (s.element == QLatin1String("polyline") && s.stroke == QLatin1String("#000000") && s.points.size() == 2
            && std::fabs(s.points[0].y() - plot.bottom()) < 1e-3 && s.points[0].x() == s.points[1].x()
            && std::fabs(s.points[1].y() - s.points[0].y()) < 10)
            marks.push_back(s.points[0].x());
    int labels = 0;
    for (const Shape& s : shapes) {
        if (s.element != QLatin1String("text") || s.points[0].y() < plot.bottom() || s.points[0].y() > plot.bottom() + 18
            || s.points[0].x() < plot.left() - 30 || s.points[0].x() > plot.right() + 10)
            continue;
        bool number = false;
        const double mass = s.text.toDouble(&number);
        ASSERT_TRUE(number) << s.text.toStdString();
        const double x = inset->toDevice({mass, inset->range.companionMin}).x();
        EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [x](double m) { return std::fabs(m - x) < 0.01; }))
            << "label " << s.text.toStdString() << " has no tick at " << x;
        EXPECT_GE(mass, double(inset->range.pulsarMin) - 1e-9);
        EXPECT_LE(mass, double(inset->range.pulsarMax) + 1e-9);
        ++labels;
    }
    EXPECT_GE(labels, 2);
}

// The page renders in rsvg-convert and pdftoppm at its size, the crossing's
// mark dark where the layout puts it.
TEST_P(PulsarFile, RendersInTheRealReaders)
{
    const PulsarCase& c = GetParam();
    QTemporaryDir dir;
    chartFile(c, dir, QStringLiteral("chart.svg"));
    chartFile(c, dir, QStringLiteral("chart.pdf"));
    const QString fromSvg = dir.filePath(QStringLiteral("svg.png"));
    ASSERT_EQ(RunProgram(QStringLiteral("rsvg-convert"), {"-o", fromSvg, dir.filePath(QStringLiteral("chart.svg"))}).exitCode, 0);
    ASSERT_EQ(RunProgram(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", dir.filePath(QStringLiteral("chart.pdf")),
                                                      dir.filePath(QStringLiteral("pdf"))})
                  .exitCode,
              0);
    PulsarChartView view;
    const PulsarChart chart = traced(c, view);
    const PulsarChartLayout main = LayoutPulsarChart(PulsarPageSize, view);
    const QPointF crossing = main.toDevice({chart.solution.masses->pulsarMass.value, chart.solution.masses->companionMass.value});
    for (const QString& png : {fromSvg, dir.filePath(QStringLiteral("pdf.png"))}) {
        const QImage image(png);
        ASSERT_EQ(image.size(), QSize(900, 600)) << png.toStdString();
        // The ring of the mark: dark pixels five pixels from the crossing.
        int dark = 0;
        for (int angle = 0; angle < 360; angle += 10) {
            const QPoint p = (crossing + 5 * QPointF(std::cos(angle * M_PI / 180), std::sin(angle * M_PI / 180))).toPoint();
            dark += qGray(image.pixel(p)) < 110;
        }
        EXPECT_GT(dark, 18) << png.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, PulsarFile, testing::ValuesIn(Pulsars), [](const auto& info) { return info.param.name; });

// The legend's words, found in the PDF by pdftotext, in both languages: the
// effects, which pair gave the masses, and the axis titles.
struct LegendCase {
    const char* language;
    QStringList words;
};

class PulsarLegend : public testing::TestWithParam<LegendCase> {};

TEST_P(PulsarLegend, NamesEveryEffectAndThePair)
{
    const LegendCase& c = GetParam();
    QTemporaryDir dir;
    const PulsarCase& doublePulsar = Pulsars[2];
    chartFile(doublePulsar, dir, QStringLiteral("chart.pdf"), {"--language", c.language});
    const ProcessRun text = RunProgram(QStringLiteral("pdftotext"), {dir.filePath(QStringLiteral("chart.pdf")), "-"});
    ASSERT_EQ(text.exitCode, 0);
    const QString found = QString::fromUtf8(text.out).simplified();
    for (const QString& word : c.words)
        EXPECT_TRUE(found.contains(word)) << word.toStdString() << " not in: " << found.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PulsarLegend,
    testing::Values(LegendCase{"de",
                               {"Periastrondrehung", "Zeitdilatation", "Bahnzerfall", "Shapiro-Reichweite", "Shapiro-Form",
                                "Massenverhältnis", "Massenfunktion", "ausgeschlossen", "Massen aus", "Pulsarmasse",
                                "Begleitermasse", "PSR J0737-3039A", "16,899323 ± 0,000013"}},
                    LegendCase{"en",
                               {"periastron advance", "time dilation", "orbital decay", "Shapiro range", "Shapiro shape",
                                "mass ratio", "mass function", "excluded", "Masses from", "Pulsar mass",
                                "Companion mass", "16.899323 ± 0.000013"}}),
    [](const auto& info) { return std::string(info.param.language); });

// --title replaces the pulsar's name, and the default range of a double
// neutron star is the classic 0 to 3 on both axes (ticks 0 to 3 labelled).
// --hide leaves out the loci named, and their legend lines: the Shapiro
// shape's reddish purple (0xCC79A7 in Okabe and Ito's palette) and the
// excluded region with its "sin i > 1".
TEST(PulsarHide, LeavesOutTheLociNamed)
{
    const PulsarCase& doublePulsar = Pulsars[2];
    QTemporaryDir dir;
    const auto count = [](const std::vector<Shape>& shapes) {
        int purple = 0, sinI = 0;
        for (const Shape& s : shapes) {
            purple += s.stroke.compare(QLatin1String("#cc79a7"), Qt::CaseInsensitive) == 0;
            sinI += s.element == QLatin1String("text") && s.text.contains(QLatin1String("sin i > 1"));
        }
        return std::pair{purple, sinI};
    };
    const auto [purpleShown, sinIShown] = count(shapesOf(chartFile(doublePulsar, dir, QStringLiteral("all.svg"))));
    EXPECT_GT(purpleShown, 0);
    EXPECT_GT(sinIShown, 0);
    const auto [purpleHidden, sinIHidden] = count(shapesOf(
        chartFile(doublePulsar, dir, QStringLiteral("hidden.svg"), {"--hide", "mass-function,sini"})));
    EXPECT_EQ(purpleHidden, 0);
    EXPECT_EQ(sinIHidden, 0);
}

TEST(PulsarTitle, IsTheOptionsText)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    ASSERT_EQ(RunChart({"--par", QStringLiteral(ORBELIN_EXAMPLES_DIR "/B1913+16.par"), "--title", "Hulse und Taylor",
                        "-o", pdf})
                  .exitCode,
              0);
    const QString text = QString::fromUtf8(RunProgram(QStringLiteral("pdftotext"), {pdf, "-"}).out);
    EXPECT_TRUE(text.contains(QStringLiteral("Hulse und Taylor")));
    EXPECT_FALSE(text.contains(QStringLiteral("B1913+16")));
    EXPECT_TRUE(text.contains(QStringLiteral("3,0")));
}

} // namespace

namespace {

// The classic chart's extras go into its plot and nowhere else: the frame,
// its words and the tick labels keep every pixel of the plain bitmap, and
// the crossing's ring stands where the advance line meets the red curve.
TEST(ClassicExtras, StayInThePlotOfTheClassicBitmap)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.png")), extras = dir.filePath(QStringLiteral("extras.png"));
    ASSERT_EQ(RunChart({"-o", plain}).exitCode, 0);
    ASSERT_EQ(RunChart({"--legend", "--mark-crossing", "-o", extras}).exitCode, 0);
    const QImage a = QImage(plain).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(extras).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(a.size(), b.size());
    const QRect plot(40, 5, 555, 555);
    int changedInside = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!plot.contains(x, y)) {
                ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << "frame pixel " << x << ", " << y << " changed";
            } else {
                changedInside += a.pixel(x, y) != b.pixel(x, y);
            }
        }
    EXPECT_GT(changedInside, 1000); // the legend's box and words
    // The masses --solve reads off the chart, 185 pixels per solar mass.
    const ProcessRun solve = RunChart({"--solve", "--json"});
    const QRegularExpression Mass(QStringLiteral("\"(pulsar|companion)_mass\": \\{\"value\": ([-0-9.e]+)"));
    std::map<QString, double> masses;
    for (auto it = Mass.globalMatch(QString::fromUtf8(solve.out)); it.hasNext();) {
        const auto m = it.next();
        masses.emplace(m.captured(1), m.captured(2).toDouble());
    }
    ASSERT_EQ(masses.size(), 2u) << solve.out.toStdString();
    const QPointF crossing(40 + 185 * masses["pulsar"] + 0.5, 5 + 555.5 - 185 * masses["companion"]);
    int dark = 0;
    for (int angle = 0; angle < 360; angle += 10) {
        const QPoint p = (crossing + 5 * QPointF(std::cos(angle * M_PI / 180), std::sin(angle * M_PI / 180))).toPoint();
        dark += qGray(b.pixel(p)) < 110;
    }
    EXPECT_GT(dark, 18);
}

// The legend of the classic PDF is text: its effects and masses in both languages.
TEST(ClassicExtras, LegendIsTextInThePdf)
{
    QTemporaryDir dir;
    for (const auto& [language, words] :
         {std::pair{"de", QStringList{"Periastrondrehung", "Zeitdilatation", "Bahnzerfall", "Massen aus"}},
          std::pair{"en", QStringList{"periastron advance", "time dilation", "orbital decay", "Masses from"}}}) {
        const QString pdf = dir.filePath(QStringLiteral("classic.pdf"));
        ASSERT_EQ(RunChart({"--legend", "--inset", "--gamma-sigma", "0.0008", "--language", language, "-o", pdf}).exitCode, 0);
        const QString text = QString::fromUtf8(RunProgram(QStringLiteral("pdftotext"), {pdf, "-"}).out).simplified();
        for (const QString& word : words)
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << " not in: " << text.toStdString();
    }
}

} // namespace
