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
    // As observed, so that PBDOT is the file's number.
    const QJsonObject report
        = solveJson(QStringList{"--par", example("J0737-3039A.par"), "--no-kinematic-correction"} + ratio);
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
    const QJsonObject plain = solveJson({"--par", example("B1913+16.par"), "--no-kinematic-correction"});
    EXPECT_FALSE(plain["pbdot_corrected"].toBool());
    const QJsonObject corrected = solveJson({"--par", example("B1913+16.par"), "--pbdot-correction", "-0.027"});
    EXPECT_TRUE(corrected["pbdot_corrected"].toBool());
    // The ratio of the intrinsic to the predicted decay: 0.997 +- 0.002.
    const QJsonObject ratio = constraintOf(corrected, "PBDOT")["ratio"].toObject();
    EXPECT_NEAR(ratio["value"].toDouble(), 0.997, 0.002);
}

// The examples carry their papers' astrometry: each gives its paper's
// corrected test with no options, the terms in the report's "kinematic".
TEST(ParSolve, ExamplesAreCorrectedForTheirMotion)
{
    const QJsonObject report = solveJson({"--par", example("B1913+16.par")});
    EXPECT_TRUE(report["pbdot_corrected"].toBool());
    const QJsonObject kinematic = report["kinematic"].toObject();
    for (const char* member : {"distance", "galactic_longitude", "galactic_latitude", "proper_motion", "shklovskii",
                               "galactic", "total", "observed", "intrinsic"})
        EXPECT_TRUE(kinematic[member].toObject().contains("sigma")) << member;
    EXPECT_EQ(kinematic["distance_source"].toString(), QStringLiteral("DIST"));
    EXPECT_TRUE(kinematic["model"].toString().contains(QStringLiteral("Damour & Taylor 1991")));
    // The PBDOT test compares the intrinsic decay: Weisberg & Huang 2016's 0.9983 +- 0.0016.
    const QJsonObject pbdot = constraintOf(report, "PBDOT");
    EXPECT_DOUBLE_EQ(pbdot["measured"].toObject()["value"].toDouble(),
                     kinematic["intrinsic"].toObject()["value"].toDouble());
    EXPECT_NEAR(pbdot["ratio"].toObject()["value"].toDouble(), 0.9983, 0.0016);

    // Without a distance, B1534+12 gives the distance at which its decay is general relativity's.
    const QJsonObject b1534 = solveJson({"--par", example("B1534+12.par")});
    EXPECT_FALSE(b1534["pbdot_corrected"].toBool());
    EXPECT_NEAR(b1534["kinematic"].toObject()["kinematic_distance"].toObject()["value"].toDouble(), 1.051, 0.005);
    // ... and --distance gives it one, which wins.
    const QJsonObject given = solveJson({"--par", example("B1534+12.par"), "--distance", "1.05", "--distance-sigma", "0.05"});
    EXPECT_TRUE(given["pbdot_corrected"].toBool());
    EXPECT_EQ(given["kinematic"].toObject()["distance_source"].toString(), QStringLiteral("--distance"));
    EXPECT_NEAR(constraintOf(given, "PBDOT")["ratio"].toObject()["value"].toDouble(), 1.0, 0.05);

    const ProcessRun text = RunChart({"--solve", "--par", example("B1913+16.par")});
    for (const char* words : {"observed", "Shklovskii", "Galactic", "intrinsic", "9.0 ± 3.0 kpc, from DIST",
                              "Reid et al. 2019"})
        EXPECT_TRUE(text.out.contains(words)) << words << "\n" << text.out.toStdString();
}

// The kinematic terms need no masses: a file with one effect still reports
// them, with the masses null and the exit code of a failed solution.
TEST(ParSolve, KinematicTermsWithoutMasses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one-effect.par"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PSRJ J0000+0000\nPB 1.5 1 1e-9\nA1 2.0\nECC 0.01\nPBDOT 2.0e-13 1 1e-14\n"
               "RAJ 04:37:15.9\nDECJ -47:15:09.1\nPMRA 121.4 1 0.1\nPMDEC -71.5 1 0.1\nPX 6.4 1 0.1\n");
    file.close();
    const ProcessRun run = RunChart({"--solve", "--json", "--par", path});
    EXPECT_EQ(run.exitCode, 4) << run.err.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(run.out).object();
    EXPECT_TRUE(report["masses"].isNull());
    EXPECT_TRUE(report["error"].isString());
    // By hand: 2.43e-21 s^-1 (mu / mas yr^-1)^2 (d / kpc) Pb, mu^2 = 121.4^2 + 71.5^2, d = 1 / 6.4.
    const double shklovskii = 2.43e-21 * (121.4 * 121.4 + 71.5 * 71.5) / 6.4 * 1.5 * 86400;
    EXPECT_NEAR(report["kinematic"].toObject()["shklovskii"].toObject()["value"].toDouble() / shklovskii, 1.0, 3e-3);
    EXPECT_EQ(report["kinematic"].toObject()["distance_source"].toString(), QStringLiteral("PX"));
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

// With --solve alone the classic quantities are numbers, not digits.
TEST(ClassicSolve, TakesAnyDecimal)
{
    const QJsonObject report = solveJson({"--gamma", "4.29923", "--period", "7.751938"});
    EXPECT_DOUBLE_EQ(report["values"].toObject()["gamma"].toDouble(), 4.29923);
    EXPECT_DOUBLE_EQ(report["values"].toObject()["period"].toDouble(), 7.751938);
}

} // namespace
