// Runs the real orbelin-chart binary as a user would.
#include "params/quantity.h"
#include "physics/classic/mass_readout.h"
#include "render/diagram_curve.h"
#include "tests/support/stepping_reference.h"

#include "folder_contents.h"
#include "process_run.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the CSV back into curves; masses round-trip through 21 digits.
std::map<std::string, DiagramCurve> readCurves(const QByteArray& csv)
{
    std::map<std::string, DiagramCurve> curves;
    QList<QByteArray> lines = csv.split('\n');
    EXPECT_EQ(lines.front(), "curve,index,m1,m2,x,y");
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QList<QByteArray> f = lines[i].split(',');
        EXPECT_EQ(f.size(), 6);
        DiagramCurve& c = curves[f[0].toStdString()];
        EXPECT_EQ(f[1].toLongLong(), static_cast<qlonglong>(c.points.size()));
        c.masses.push_back({std::strtold(f[2].constData(), nullptr), std::strtold(f[3].constData(), nullptr)});
        c.points.push_back({f[4].toLongLong(), f[5].toLongLong()});
    }
    return curves;
}

TEST(OrbelinChart, PrintsTheCurvesOfTheSteppingSearches)
{
    const ProcessRun run = RunChart({"--points", "-", "--gamma", "4.3", "--decay", "2.5"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    auto curves = readCurves(run.out);

    BinaryParameters p = MeasuredParameters();
    p.gammaMs = ComposeQuantity(QuantityId::TimeDilation, 4, 3, 0, 0);
    p.periodDecay = ComposeQuantity(QuantityId::PeriodDecay, 2, 5, 0, 0);
    const DiagramCurve advance = DiagramCurveOf(TraceAdvanceLine(p));
    const DiagramCurve red = DiagramCurveOf(stepping::TraceTimeDilationCurve(p));
    const DiagramCurve green = DiagramCurveOf(stepping::TracePeriodDecayCurve(p));
    EXPECT_EQ(curves["advance"].points, advance.points);
    EXPECT_EQ(curves["advance"].masses, advance.masses);
    EXPECT_EQ(curves["time-dilation"].points, red.points);
    EXPECT_EQ(curves["time-dilation"].masses, red.masses);
    EXPECT_EQ(curves["period-decay"].points, green.points);
    EXPECT_EQ(curves["period-decay"].masses, green.masses);
}

struct FailureCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* messagePart;
};

class OrbelinChartFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(OrbelinChartFailureTest, ExitsWithItsCodeAndWritesNothing)
{
    const FailureCase& c = GetParam();
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("points.csv"));
    const QString png = dir.filePath(QStringLiteral("chart.png"));
    QStringList arguments = c.arguments;
    arguments.replaceInStrings(QStringLiteral("CSV"), csv);
    arguments.replaceInStrings(QStringLiteral("PNG"), png);
    arguments.replaceInStrings(QStringLiteral("SVG"), dir.filePath(QStringLiteral("chart.svg")));
    arguments.replaceInStrings(QStringLiteral("PDF"), dir.filePath(QStringLiteral("chart.pdf")));

    const ProcessRun run = RunChart(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.out.isEmpty());
    const QList<QByteArray> lines = run.err.trimmed().split('\n');
    EXPECT_EQ(lines.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.messagePart)) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(csv));
    EXPECT_FALSE(QFile::exists(png));
    // Temporary files beside the targets would be hidden ones.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Failures, OrbelinChartFailureTest, testing::Values(
    FailureCase{"NotANumber", {"--period", "abc", "--points", "CSV"}, 2, "--period"},
    FailureCase{"TooManyDecimals", {"--eccentricity", "0.61715", "-o", "PNG"}, 2, "--eccentricity"},
    FailureCase{"Negative", {"--decay", "-2.423", "--points", "CSV"}, 2, "--decay"},
    FailureCase{"PeriodZero", {"--period", "0", "--points", "CSV", "-o", "PNG"}, 3, "division by zero"},
    FailureCase{"EccentricityZero", {"--eccentricity", "0.0000", "--points", "CSV", "-o", "PNG"}, 3, "division by zero"},
    FailureCase{"EccentricityAndGammaZero", {"--eccentricity", "0", "--gamma", "0", "-o", "PNG"}, 3, "invalid operation"},
    FailureCase{"BadSigma", {"--gamma-sigma", "0.1.2", "--bands", "-o", "PNG", "--points", "CSV"}, 2, "--gamma-sigma"},
    FailureCase{"SolveWithPeriodZero", {"--period", "0", "--solve", "--points", "CSV"}, 3, "division by zero"},
    // M from an advance of 1 degree per year is about 0.33 solar masses, far too
    // little for a gamma of 9.999 ms: no crossing, and no file written either.
    FailureCase{"SvgPeriodZero", {"--period", "0", "-o", "SVG"}, 3, "division by zero"},
    FailureCase{"SvgEccentricityZero", {"--eccentricity", "0", "-o", "SVG"}, 3, "division by zero"},
    FailureCase{"PdfPeriodZero", {"--period", "0", "-o", "PDF"}, 3, "division by zero"},
    FailureCase{"PdfEccentricityZero", {"--eccentricity", "0", "--gamma-sigma", "1", "--bands", "-o", "PDF"}, 3,
                "division by zero"},
    FailureCase{"LargePngEccentricityZero", {"--eccentricity", "0", "--size", "2400", "-o", "PNG"}, 3,
                "division by zero"},
    FailureCase{"NoCrossing", {"--advance", "1", "--gamma", "9.999", "--solve", "--points", "CSV", "-o", "PNG"}, 4,
                "do not cross"},
    // ... nor is there one for the inset to magnify.
    FailureCase{"InsetWithoutCrossing", {"--advance", "1", "--gamma", "9.999", "--inset", "-o", "SVG"}, 4,
                "--inset magnifies the crossing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrbelinChart, NamesAPathItCannotWrite)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/chart.png"));
    const ProcessRun run = RunChart({"-o", missing});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(missing.toUtf8())) << run.err.toStdString();
}

TEST(OrbelinChart, WritesPngImagesOfBothSizes)
{
    QTemporaryDir dir;
    const QString chart = dir.filePath(QStringLiteral("chart.png"));
    const QString plot = dir.filePath(QStringLiteral("plot.png"));
    ASSERT_EQ(RunChart({"-o", chart}).exitCode, 0);
    ASSERT_EQ(RunChart({"-o", plot, "--plot-only"}).exitCode, 0);
    EXPECT_EQ(QImage(chart).size(), QSize(600, 600));
    EXPECT_EQ(QImage(plot).size(), QSize(555, 555));
    // The frame's chart area is the plot raster.
    EXPECT_EQ(QImage(chart).convertToFormat(QImage::Format_RGB32).copy(40, 5, 555, 555),
              QImage(plot).convertToFormat(QImage::Format_RGB32));
}

TEST(OrbelinChart, WritesThePngToStandardOutput)
{
    QTemporaryDir dir;
    const QString chart = dir.filePath(QStringLiteral("chart.png"));
    ASSERT_EQ(RunChart({"-o", chart}).exitCode, 0);
    const ProcessRun run = RunChart({"-o", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, ContentsOf(chart));
}

// A FIFO is written into, never replaced by a regular file.
TEST(OrbelinChart, WritesIntoAFifoAndLeavesItOne)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("curves")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    QProcess process;
    process.start(QStringLiteral(ORBELIN_CHART), {"--points", QFile::decodeName(fifo)});

    QByteArray received;
    const int fd = ::open(fifo.constData(), O_RDONLY); // waits for the writer
    ASSERT_GE(fd, 0);
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        received.append(buffer, n);
    ::close(fd);

    const ProcessRun run = Finish(process);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(received.startsWith("curve,index,m1,m2,x,y\nadvance,0,")) << received.left(80).toStdString();
    EXPECT_TRUE(received.contains("\nperiod-decay,784,"));
    struct stat st;
    ASSERT_EQ(::stat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"curves"}));
}

// When one output cannot be written, the other is not replaced either.
TEST(OrbelinChart, ReplacesNoFileWhenAnOutputFails)
{
    QTemporaryDir dir;
    const QString keep = dir.filePath(QStringLiteral("keep.csv"));
    QFile file(keep);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("earlier curves\n");
    file.close();

    const ProcessRun run = RunChart({"--points", keep, "-o", dir.filePath(QStringLiteral("nodir/x.png"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("nodir/x.png")) << run.err.toStdString();
    EXPECT_EQ(ContentsOf(keep), "earlier curves\n");
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"keep.csv"})) << "a temporary file was left";
}

// Qt never sees the command line: "-platform" is just the name of the PNG.
TEST(OrbelinChart, GivesQtNoneOfItsArguments)
{
    QTemporaryDir dir;
    const ProcessRun run = RunChart({"-o", "-platform", "--points", "x.csv"}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("-platform")), "PNG").size(), QSize(600, 600));
    EXPECT_TRUE(ContentsOf(dir.filePath(QStringLiteral("x.csv"))).startsWith("curve,index"));
}

// The chart never needs a display, whatever platform the environment names.
TEST(OrbelinChart, RunsWhateverPlatformTheEnvironmentNames)
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("bogus"));
    environment.remove(QStringLiteral("DISPLAY"));
    const ProcessRun run = RunProgram(QStringLiteral(ORBELIN_CHART),
                                      {"--points", "-", "-o", dir.filePath(QStringLiteral("c.png"))}, {}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("curve,index"));
}

// A folder a chart is made in may hold anything, libraries' names too: the
// program loads its libraries from the system alone.
TEST(OrbelinChart, LoadsNoLibraryFromTheFolderItRunsIn)
{
    QTemporaryDir dir;
    for (const char* name : {"libz.so.1", "libQt6Core.so.6", "libQt6Gui.so.6", "libstdc++.so.6", "libfontconfig.so.1"}) {
        QFile planted(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write("not a library\n");
    }
    const ProcessRun run = RunChart({"--example", "J0737-3039A", "--bands", "-o", "chart.png"}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("chart.png")), "PNG").size(), QSize(900, 600));
}

// Runs that draw nothing start no application (which would load a platform
// plugin, as Qt's plugin messages show) and print what the same run prints
// beside a chart, which does start one.
TEST(OrbelinChart, PointsAndSolveRunWithoutAnApplication)
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    const QStringList drawingNothing[] = {
        {"--points", "-"},
        {"--points", "-", "--gamma", "4.3", "--decay", "2.5"},
        {"--solve"},
        {"--solve", "--json", "--gamma-sigma", "0.0008", "--advance-sigma", "0.000005"},
        {"--solve", "--advance", "1", "--gamma", "9.999"}, // no crossing: exit 4
        {"--solve", "--period", "0"},                      // a fault: exit 3
    };
    for (const QStringList& arguments : drawingNothing) {
        const std::string name = arguments.join(' ').toStdString();
        const ProcessRun numbers = RunProgram(QStringLiteral(ORBELIN_CHART), arguments, dir.path(), environment);
        const ProcessRun withChart = RunProgram(QStringLiteral(ORBELIN_CHART), arguments + QStringList{"-o", "c.png"},
                                                dir.path(), environment);
        EXPECT_FALSE(numbers.err.contains("platforms")) << name << ": " << numbers.err.toStdString();
        EXPECT_TRUE(withChart.err.contains("platforms")) << name << ": the plugin messages are not shown";
        EXPECT_EQ(numbers.exitCode, withChart.exitCode) << name;
        EXPECT_EQ(numbers.out, withChart.out) << name;
        EXPECT_FALSE(numbers.out.isEmpty() && numbers.exitCode == 0) << name;
    }
}

// File names that are not UTF-8 are used byte for byte: two names that
// differ only there give two files.
TEST(OrbelinChart, UsesTheBytesOfFileNamesThatAreNotUtf8)
{
    QTemporaryDir dir;
    for (const char* octal : {"\\377", "\\376"}) {
        const ProcessRun run = RunProgram(
            QStringLiteral("/bin/sh"),
            {"-c", QStringLiteral("exec \"$0\" -o \"$(printf 'a%1.png')\"").arg(QLatin1String(octal)),
             QStringLiteral(ORBELIN_CHART)},
            dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"a\xff.png", "a\xfe.png"}));
}

// The README's --advance-sigma 0.000005 --gamma-sigma 0.0008 as the readout
// takes them: the other three quantities uncertain by half a unit of their
// grid's last digit, the decay also by the Galactic correction's 0.005.
BinaryParameters readmeSigmas()
{
    BinaryParameters sigmas{};
    sigmas.periodHours = 0.0005L;
    sigmas.eccentricity = 0.00005L;
    sigmas.gammaMs = 0.0008L;
    sigmas.advanceDegPerYear = 0.000005L;
    sigmas.periodDecay = std::hypot(0.0005L, 0.005L);
    return sigmas;
}

// The report's numbers are the readout's, every digit of them: the JSON form
// reads back into exactly the extended values of the physics.
TEST(OrbelinChart, SolveReportsTheReadoutToFullPrecision)
{
    const ProcessRun run = RunChart({"--solve", "--json", "--gamma-sigma", "0.0008", "--advance-sigma", "0.000005"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(run.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();

    const MassReadout readout = ReadMasses(MeasuredParameters(), readmeSigmas());
    // QJsonValue holds doubles; read the digits from the text instead.
    const auto number = [&run](const char* key, const char* field) {
        const QByteArray anchor = QByteArray("\"") + key + "\": {";
        const qsizetype start = run.out.indexOf(anchor);
        const QByteArray tail = run.out.mid(start + anchor.size());
        const qsizetype at = tail.indexOf(QByteArray("\"") + field + "\": ");
        return std::strtold(tail.constData() + at + std::strlen(field) + 4, nullptr);
    };
    EXPECT_EQ(number("pulsar_mass", "value"), readout.advanceTimeDilation->pulsarMass.value);
    EXPECT_EQ(number("pulsar_mass", "sigma"), readout.advanceTimeDilation->pulsarMass.sigma);
    EXPECT_EQ(number("companion_mass", "value"), readout.advanceTimeDilation->companionMass.value);
    EXPECT_EQ(number("decay_ratio", "value"), readout.decayRatio->value);
    EXPECT_TRUE(json.object().value(QStringLiteral("decay_curve_masses")).isObject());
}

// A student's report: both masses with their uncertainties, to the digits
// the uncertainty allows, and the decay's ratio.
TEST(OrbelinChart, SolveReportReadsLikeATable)
{
    const ProcessRun run = RunChart({"--solve", "--gamma-sigma", "0.0008", "--advance-sigma", "0.000005"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const MassReadout readout = ReadMasses(MeasuredParameters(), readmeSigmas());
    const auto rounded = [](long double x, int decimals) {
        return QByteArray::number(static_cast<double>(x), 'f', decimals);
    };
    const QByteArray text = run.out;
    EXPECT_TRUE(text.contains("pulsar m_P")) << text.toStdString();
    // sigmas 0.00048 and 0.00028: four decimals, the uncertainty to one digit
    EXPECT_TRUE(text.contains(rounded(readout.advanceTimeDilation->pulsarMass.value, 4) + " ± 0.0005"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(rounded(readout.advanceTimeDilation->companionMass.value, 4) + " ± 0.0003"));
    EXPECT_TRUE(text.contains("ratio measured / predicted"));
    EXPECT_TRUE(text.contains(rounded(readout.decayRatio->value, 4)));
}

// Where no sigma is given, the report does not pretend the digits are exact:
// each value is uncertain by half a unit of its last digit, 0.0005 on the
// grid or 0.000005 for a gamma typed as 4.29923, and says so; a sigma given
// is kept as it is. The decay then agrees with relativity within its sigma
// (0.9988 ± 0.0021) instead of failing it by hundreds of them, and so does
// the second estimate of the masses.
TEST(OrbelinChart, SolveWithoutSigmasTakesTheDigitsRounding)
{
    const ProcessRun run = RunChart({"--solve", "--json", "--gamma", "4.29923", "--decay-sigma", "0.001"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(run.out).object();
    const QJsonObject sigmas = report["sigmas"].toObject();
    EXPECT_DOUBLE_EQ(sigmas["period"].toDouble(), 0.0005);
    EXPECT_DOUBLE_EQ(sigmas["eccentricity"].toDouble(), 0.00005);
    EXPECT_DOUBLE_EQ(sigmas["advance"].toDouble(), 0.0005);
    EXPECT_DOUBLE_EQ(sigmas["gamma"].toDouble(), 0.000005);
    EXPECT_DOUBLE_EQ(sigmas["decay"].toDouble(), 0.001);
    EXPECT_EQ(report["sigmas_from_rounding"].toArray(),
              (QJsonArray{"period", "eccentricity", "advance", "gamma"}));
    EXPECT_DOUBLE_EQ(report["corrected_decay"].toObject()["sigma"].toDouble(), std::hypot(0.001, 0.005));

    const QByteArray text = RunChart({"--solve", "--advance-sigma", "0.000005", "--gamma-sigma", "0.0008"}).out;
    EXPECT_TRUE(text.contains("(period, eccentricity and decay have no sigma given: taken as uncertain by half a "
                              "unit of the last digit, ± 0.0005 h, ± 0.00005, ± 0.0005e-12 s/s)"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("0.023 ± 0.005e-12 s/s")) << text.toStdString();
    const QJsonObject readme =
        QJsonDocument::fromJson(RunChart({"--solve", "--json", "--advance-sigma", "0.000005", "--gamma-sigma", "0.0008"}).out)
            .object();
    const auto estimate = [](const QJsonValue& e) {
        return std::pair{e.toObject()["value"].toDouble(), e.toObject()["sigma"].toDouble()};
    };
    const auto [ratio, ratioSigma] = estimate(readme["decay_ratio"]);
    EXPECT_LT(std::fabs(ratio - 1), ratioSigma);
    const auto [first, firstSigma] = estimate(readme["masses"].toObject()["pulsar_mass"]);
    const auto [second, secondSigma] = estimate(readme["decay_curve_masses"].toObject()["pulsar_mass"]);
    EXPECT_LT(std::fabs(second - first), std::hypot(firstSigma, secondSigma));
}

// The classic inset spans the crossing's sigmas: without sigma options it
// takes the digits' rounding and is drawn, its ticks labelled in thousandths
// of a solar mass about m_P = 1.440, rather than left out unsaid.
TEST(OrbelinChart, ClassicInsetWithoutSigmasIsDrawn)
{
    const ProcessRun plain = RunChart({"--format", "svg", "-o", "-"});
    const ProcessRun inset = RunChart({"--inset", "--format", "svg", "-o", "-"});
    ASSERT_EQ(inset.exitCode, 0) << inset.err.toStdString();
    EXPECT_FALSE(plain.out.contains(">1,440<"));
    EXPECT_TRUE(inset.out.contains(">1,440<"));
}

// Bands are opt-in: without uncertainties the chart stays the classic one
// byte for byte; with them it changes.
TEST(OrbelinChart, BandsChangeTheChartOnlyWithAnUncertainty)
{
    const QByteArray classic = RunChart({"-o", "-"}).out;
    EXPECT_EQ(RunChart({"--bands", "-o", "-"}).out, classic);
    const ProcessRun banded = RunChart({"--bands", "--gamma-sigma", "0.1", "-o", "-"});
    ASSERT_EQ(banded.exitCode, 0) << banded.err.toStdString();
    EXPECT_NE(banded.out, classic);
    EXPECT_EQ(QImage::fromData(banded.out, "PNG").size(), QSize(600, 600));
}

// The axis titles follow --language; German is the default, so the classic
// chart stays byte for byte what it was. Nothing but the titles changes.
TEST(OrbelinChart, LanguageChangesOnlyTheAxisTitles)
{
    const QByteArray classic = RunChart({"-o", "-"}).out;
    EXPECT_EQ(RunChart({"--language", "de", "-o", "-"}).out, classic);
    const ProcessRun english = RunChart({"--language", "en", "-o", "-"});
    ASSERT_EQ(english.exitCode, 0) << english.err.toStdString();
    const QImage de = QImage::fromData(classic, "PNG").convertToFormat(QImage::Format_RGB32);
    const QImage en = QImage::fromData(english.out, "PNG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(en.size(), QSize(600, 600));
    // The titles stand below the tick labels (rows 565 on) and left of them
    // (columns up to 22).
    const QRect below(0, 565, 600, 35), left(0, 0, 23, 565);
    int differing = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x) {
            const bool inTitles = below.contains(x, y) || left.contains(x, y);
            if (de.pixel(x, y) != en.pixel(x, y)) {
                ASSERT_TRUE(inTitles) << x << ", " << y;
                ++differing;
            }
        }
    EXPECT_GT(differing, 200);
}

} // namespace
