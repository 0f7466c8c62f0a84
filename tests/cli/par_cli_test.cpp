// orbelin-chart --par: any binary pulsar from its timing file, run as a user
// runs it, on the shipped examples and on small files written here.
#include "process_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <sys/stat.h>

namespace {

QString example(const char* name) { return QStringLiteral(ORBELIN_EXAMPLES_DIR "/") + QLatin1String(name); }

QJsonObject solveJson(const QStringList& arguments)
{
    const ProcessRun run = RunChart(QStringList{"--solve", "--json"} + arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject report = QJsonDocument::fromJson(run.out, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    return report;
}

double valueOf(const QJsonObject& report, const char* mass)
{
    return report["masses"].toObject()[mass].toObject()["value"].toDouble();
}

QJsonObject constraintOf(const QJsonObject& report, const char* key)
{
    for (const QJsonValue& c : report["constraints"].toArray())
        if (c.toObject()["parameter"].toString() == QLatin1String(key))
            return c.toObject();
    ADD_FAILURE() << "no constraint " << key;
    return {};
}

// The papers' masses, within twice their uncertainty.
struct ExampleCase {
    const char* name;
    const char* file;
    QStringList options;
    double pulsarMass, companionMass, sigma;
};

class ExampleMassesTest : public testing::TestWithParam<ExampleCase> {};

TEST_P(ExampleMassesTest, ReproduceThePapersMasses)
{
    const ExampleCase& c = GetParam();
    const QJsonObject report = solveJson(QStringList{"--par", example(c.file)} + c.options);
    EXPECT_NEAR(valueOf(report, "pulsar_mass"), c.pulsarMass, 2 * c.sigma);
    EXPECT_NEAR(valueOf(report, "companion_mass"), c.companionMass, 2 * c.sigma);
    EXPECT_NEAR(valueOf(report, "total_mass"), c.pulsarMass + c.companionMass, 2 * c.sigma);
    EXPECT_EQ(report["masses_from"].toArray().size(), 2);
    // Every other measured effect agrees with general relativity (a ratio of
    // 1 within 3 sigma), except an observed PBDOT left uncorrected.
    for (const QJsonValue& value : report["constraints"].toArray()) {
        const QJsonObject test = value.toObject();
        if (test["used_for_masses"].toBool() || test["ratio"].isNull())
            continue;
        if (test["parameter"] == QLatin1String("PBDOT") && !report["pbdot_corrected"].toBool())
            continue; // B1534+12's observed decay is mostly its proper motion

        const QJsonObject ratio = test["ratio"].toObject();
        EXPECT_NEAR(ratio["value"].toDouble(), 1.0, 3 * ratio["sigma"].toDouble() + 1e-12)
            << c.name << " " << test["parameter"].toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleMassesTest, testing::Values(
    // Weisberg, Nice & Taylor 2010, with their Galactic correction of Pb-dot.
    ExampleCase{"B1913", "B1913+16.par", {"--pbdot-correction", "-0.027", "--pbdot-correction-sigma", "0.005"},
                1.4398, 1.3886, 0.0002},
    // Kramer et al. 2021, with the mass ratio of the two pulsars' orbits.
    ExampleCase{"DoublePulsar", "J0737-3039A.par", {"--mass-ratio", "1.0714", "--mass-ratio-sigma", "0.0011"},
                1.338185, 1.248868, 0.000013},
    // Fonseca, Stairs & Thorsett 2014.
    ExampleCase{"B1534", "B1534+12.par", {}, 1.3330, 1.3455, 0.0002}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParSolve, DoublePulsarReportsEveryTest)
{
    const QStringList ratio{"--mass-ratio", "1.0714", "--mass-ratio-sigma", "0.0011"};
    const QJsonObject report = solveJson(QStringList{"--par", example("J0737-3039A.par")} + ratio);
    std::set<QString> keys;
    for (const QJsonValue& c : report["constraints"].toArray())
        keys.insert(c.toObject()["parameter"].toString());
    EXPECT_EQ(keys, (std::set<QString>{"OMDOT", "GAMMA", "PBDOT", "M2", "SINI", "R"}));
    for (const char* key : {"OMDOT", "GAMMA", "PBDOT", "M2", "SINI", "R"}) {
        const QJsonObject c = constraintOf(report, key);
        EXPECT_TRUE(c["measured"].isObject()) << key;
        EXPECT_TRUE(c["predicted"].isObject()) << key;
    }
    // Units are the par file's: GAMMA in seconds, PBDOT in s/s.
    EXPECT_NEAR(constraintOf(report, "GAMMA")["measured"].toObject()["value"].toDouble(), 3.84045e-4, 1e-9);
    EXPECT_NEAR(constraintOf(report, "PBDOT")["measured"].toObject()["value"].toDouble(), -1.247920e-12, 1e-17);

    const ProcessRun text = RunChart(QStringList{"--solve", "--par", example("J0737-3039A.par")} + ratio);
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    for (const char* line : {"PSR J0737-3039A", "pulsar m_P", "companion m_C", "time dilation (GAMMA)",
                             "orbital decay (PBDOT)", "Shapiro shape (SINI)", "Shapiro range (M2)",
                             "mass ratio (R)", "periastron advance (OMDOT)", "Excluded"})
        EXPECT_TRUE(text.out.contains(line)) << line << "\n" << text.out.toStdString();
}

TEST(ParSolve, PbdotCorrectionIsSaid)
{
    const QJsonObject plain = solveJson({"--par", example("B1913+16.par")});
    EXPECT_FALSE(plain["pbdot_corrected"].toBool());
    const QJsonObject corrected = solveJson({"--par", example("B1913+16.par"), "--pbdot-correction", "-0.027"});
    EXPECT_TRUE(corrected["pbdot_corrected"].toBool());
    // The ratio of the intrinsic to the predicted decay: 0.997 +- 0.002.
    const QJsonObject ratio = constraintOf(corrected, "PBDOT")["ratio"].toObject();
    EXPECT_NEAR(ratio["value"].toDouble(), 0.997, 0.002);
}

TEST(ParSolve, MassesFromTheAskedPair)
{
    const QJsonObject report
        = solveJson({"--par", example("B1534+12.par"), "--masses-from", "omdot,sini"});
    EXPECT_EQ(report["masses_from"].toArray(), (QJsonArray{"OMDOT", "SINI"}));
    EXPECT_TRUE(constraintOf(report, "SINI")["used_for_masses"].toBool());
    EXPECT_FALSE(constraintOf(report, "GAMMA")["used_for_masses"].toBool());
}

// The loci of the measured effects, in masses, one row a point.
TEST(ParPoints, WritesEveryLocusInMasses)
{
    const ProcessRun run = RunChart({"--par", example("J0737-3039A.par"), "--mass-ratio", "1.0714",
                                     "--mass-ratio-sigma", "0.0011", "--points", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.split('\n');
    EXPECT_EQ(lines.front(), "constraint,branch,index,m1,m2");
    std::set<QByteArray> names;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QList<QByteArray> f = lines[i].split(',');
        ASSERT_EQ(f.size(), 5) << lines[i].toStdString();
        names.insert(f[0]);
        const double m1 = f[3].toDouble(), m2 = f[4].toDouble();
        EXPECT_TRUE(m1 >= -1e-9 && m1 <= 3 + 1e-9 && m2 >= -1e-9 && m2 <= 3 + 1e-9) << lines[i].toStdString();
        // The mass ratio's locus is m1 = 1.0714 m2, to the drawing's
        // precision: 1e-5 of the 3 Msun span.
        if (f[0] == "R") {
            EXPECT_NEAR(m1, 1.0714 * m2, 3e-5);
        }
    }
    EXPECT_EQ(names, (std::set<QByteArray>{"OMDOT", "GAMMA", "PBDOT", "M2", "SINI", "R", "mass-function"}));
}

// A file that cannot be read writes nothing and says where and why.
struct BadFileCase {
    const char* name;
    QByteArray contents;
    const char* messagePart;
};

class BadParFileTest : public testing::TestWithParam<BadFileCase> {};

TEST_P(BadParFileTest, RefusedWithFileAndLine)
{
    QTemporaryDir dir;
    const QString par = dir.filePath("bad.par");
    QFile file(par);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().contents);
    file.close();
    const ProcessRun run = RunChart({"--par", par, "--solve", "--points", dir.filePath("loci.csv")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("bad.par")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().messagePart)) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("loci.csv")));
}

INSTANTIATE_TEST_SUITE_P(Files, BadParFileTest, testing::Values(
    BadFileCase{"NoPeriod", "PSRJ J0000+0000\nA1 1.0\nECC 0.1\nOMDOT 1 1 0.1\n", "PB"},
    BadFileCase{"Unbound", "PB 1.0\nA1 1.0\nECC 1.5\nOMDOT 1 1 0.1\n", "bad.par:3"},
    BadFileCase{"NotText", QByteArray("PB 1\0\x01\x02", 7), "text"},
    BadFileCase{"GivenTwice", "PB 1.0\nA1 1.0\nECC 0.1\nOMDOT 1 1 0.1\nOMDOT 2 1 0.1\n", "bad.par:5"}),
    [](const auto& info) { return std::string(info.param.name); });

// --par names a regular file, or "-" for standard input: a named pipe with
// no writer, a directory or a device is refused at once, not waited on.
struct NotAFileCase {
    const char* name;
    const char* reason;
};

class NotARegularParFileTest : public testing::TestWithParam<NotAFileCase> {};

TEST_P(NotARegularParFileTest, IsRefusedAtOnce)
{
    QTemporaryDir dir;
    const std::string kind = GetParam().name;
    QString par = dir.filePath("input.par");
    if (kind == "NamedPipe")
        ASSERT_EQ(::mkfifo(QFile::encodeName(par).constData(), 0600), 0);
    else if (kind == "Directory")
        ASSERT_TRUE(QDir(dir.path()).mkdir("input.par"));
    else
        par = QStringLiteral("/dev/null");
    QProcess chart;
    chart.start(QStringLiteral(ORBELIN_CHART), {"--par", par, "--solve"});
    if (!chart.waitForFinished(20000)) {
        chart.kill();
        chart.waitForFinished();
        FAIL() << "orbelin-chart waits on " << kind;
    }
    EXPECT_EQ(chart.exitCode(), 2);
    const QByteArray err = chart.readAllStandardError();
    EXPECT_TRUE(err.contains(QFile::encodeName(par) + ": " + GetParam().reason)) << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotARegularParFileTest, testing::Values(
    NotAFileCase{"NamedPipe", "a named pipe, not a regular file"},
    NotAFileCase{"Directory", "Is a directory"},
    NotAFileCase{"Device", "a device, not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

// Standard input is read whatever it is; closed, it is named as the cause,
// also when a chart's Qt starts before the file is read.
TEST(ParStandardInput, ReadsAPipeAndNamesAClosedOne)
{
    const QString shell = QStringLiteral("/bin/sh");
    const QString chart = QStringLiteral(ORBELIN_CHART);
    const ProcessRun piped = RunProgram(shell, {"-c", "printf 'PB 0.5\\rA1 2\\rECC 0.1\\r' | \"$0\" --par - --solve", chart});
    EXPECT_EQ(piped.exitCode, 4) << piped.err.toStdString(); // read, but one effect gives no masses
    QTemporaryDir dir;
    for (const QString& output : {QString(), dir.filePath("c.png")}) {
        const QString command = output.isEmpty() ? QStringLiteral("exec \"$0\" --par - --solve <&-")
                                                 : QStringLiteral("exec \"$0\" --par - -o \"$1\" <&-");
        const ProcessRun closed = RunProgram(shell, {"-c", command, chart, output});
        EXPECT_EQ(closed.exitCode, 2);
        EXPECT_TRUE(closed.err.contains("standard input: closed, so there is nothing to read")) << closed.err.toStdString();
    }
}

// With --solve alone the classic quantities are numbers, not digits.
TEST(ClassicSolve, TakesAnyDecimal)
{
    const QJsonObject report = solveJson({"--gamma", "4.29923", "--period", "7.751938"});
    EXPECT_DOUBLE_EQ(report["values"].toObject()["gamma"].toDouble(), 4.29923);
    EXPECT_DOUBLE_EQ(report["values"].toObject()["period"].toDouble(), 7.751938);
}

} // namespace
