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
#include <map>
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
            continue; // an observed decay still holds the pulsar's motion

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

// Kramer et al. 2021 (Phys. Rev. X 11, 041050, Table 3 and Sec. VI): with
// the relations beyond first order and the paper's spin, the example gives
// the paper's masses within half their sigma, general relativity's decay
// -1.247827(+6/-7)e-12 and the mass-loss term +2.9(2)e-17; at first order the
// pulsar's mass misses by more than that.
TEST(ParSolve, DoublePulsarAsItsPaperReportsIt)
{
    const QJsonObject report = solveJson({"--example", "J0737-3039A"});
    EXPECT_EQ(report["relations"].toString(), QStringLiteral("second-order"));
    EXPECT_NEAR(valueOf(report, "pulsar_mass"), 1.338185, 0.5 * 0.000014);
    EXPECT_NEAR(valueOf(report, "companion_mass"), 1.248868, 0.5 * 0.000013);
    const QJsonObject decay = constraintOf(report, "PBDOT");
    EXPECT_NEAR(decay["predicted"].toObject()["value"].toDouble(), -1.247827e-12, 7e-18);
    const QJsonObject massLoss = report["kinematic"].toObject()["mass_loss"].toObject();
    EXPECT_NEAR(massLoss["value"].toDouble(), 2.9e-17, 0.2e-17);
    EXPECT_GT(massLoss["sigma"].toDouble(), 0);

    const QJsonObject first = solveJson({"--example", "J0737-3039A", "--first-order"});
    EXPECT_GT(std::fabs(valueOf(first, "companion_mass") - 1.248868), 0.000013);
}

// --first-order gives the report as it was before there were relations to
// choose: no word of them, no mass-loss term; the moment of inertia moves the
// spin-orbit term and with it the masses.
TEST(ParSolve, FirstOrderLeavesTheNewTermsOut)
{
    const ProcessRun first = RunChart({"--solve", "--example", "J0737-3039A", "--first-order"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_FALSE(first.out.contains("relations")) << first.out.toStdString();
    EXPECT_FALSE(first.out.contains("mass loss")) << first.out.toStdString();
    const QJsonObject json = solveJson({"--example", "J0737-3039A", "--first-order"});
    EXPECT_FALSE(json.contains("relations"));
    EXPECT_FALSE(json["kinematic"].toObject().contains("mass_loss"));

    const ProcessRun second = RunChart({"--solve", "--example", "J0737-3039A"});
    EXPECT_TRUE(second.out.contains("mass loss")) << second.out.toStdString();
    const double lighter = valueOf(solveJson({"--example", "J0737-3039A", "--moment-of-inertia", "1.0"}), "pulsar_mass");
    const double heavier = valueOf(solveJson({"--example", "J0737-3039A", "--moment-of-inertia", "1.6"}), "pulsar_mass");
    // A larger moment of inertia slows the advance more: more mass explains the measured one.
    EXPECT_GT(heavier, lighter + 1e-6);
    const ProcessRun bad = RunChart({"--solve", "--example", "J0737-3039A", "--moment-of-inertia", "0"});
    EXPECT_EQ(bad.exitCode, 2);
}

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

// A test is judged in its combined sigma: the made-up system of 1.4 and 1.3
// solar masses with its decay moved 15 of its sigmas off relativity's
// -2.743e-13 ((-3.043 + 2.743) / 0.02 = -15; the prediction's own sigma,
// from gamma and the advance, is a hundredth of that). The pair that gives
// the masses is not judged.
TEST(ParSolve, JudgesEachTestInSigma)
{
    QTemporaryDir dir;
    const QString par = dir.filePath("off.par");
    QFile file(par);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PSRJ J1234+5678\nPB 0.3 1 0.0000001\nECC 0.2 1 0.000001\nA1 2.0 1 0.000001\n"
               "OMDOT 2.98901 1 0.00002\nGAMMA 0.0012843 1 0.0000005\nPBDOT -3.043E-13 1 0.02E-13\n");
    file.close();
    const QJsonObject report = solveJson({"--par", par, "--masses-from", "OMDOT,GAMMA"});
    EXPECT_NEAR(constraintOf(report, "PBDOT")["deviation"].toDouble(), 15.0, 0.1);
    EXPECT_TRUE(constraintOf(report, "OMDOT")["deviation"].isNull());
    EXPECT_TRUE(constraintOf(report, "GAMMA")["deviation"].isNull());
    const ProcessRun text = RunChart({"--solve", "--par", par, "--masses-from", "OMDOT,GAMMA"});
    EXPECT_TRUE(text.out.contains("(15σ, more than chance explains)")) << text.out.toStdString();

    // The Hulse-Taylor pulsar's decay less its Galactic part, -0.027 +-
    // 0.005, agrees: 0.997 +- 0.002 of relativity's (Weisberg, Nice & Taylor
    // 2010), about 1.5 sigma less steep, so a ratio below 1 and a deviation
    // below 0. Without the correction's sigma the same difference is far
    // beyond chance.
    const QStringList hulseTaylor{"--par", example("B1913+16.par"), "--pbdot-correction", "-0.027"};
    const QJsonObject corrected = solveJson(hulseTaylor + QStringList{"--pbdot-correction-sigma", "0.005"});
    EXPECT_NEAR(constraintOf(corrected, "PBDOT")["deviation"].toDouble(), -1.5, 0.4);
    EXPECT_LT(constraintOf(solveJson(hulseTaylor), "PBDOT")["deviation"].toDouble(), -3);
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
    // Its decay matches general relativity's at two distances: the list holds
    // both, the nearest first and the same as the single field.
    const QJsonArray roots = kinematic["kinematic_distances"].toArray();
    ASSERT_EQ(roots.size(), 2);
    EXPECT_EQ(roots[0].toObject()["value"].toDouble(),
              kinematic["kinematic_distance"].toObject()["value"].toDouble());
    EXPECT_GT(roots[1].toObject()["value"].toDouble(), 15);
    EXPECT_TRUE(roots[1].toObject().contains("sigma"));

    // B1534+12 is corrected with its parallax's distance (1 / 0.86 mas), and
    // gives the distance at which its decay is general relativity's
    // (Fonseca, Stairs & Thorsett 2014: 1.051 +- 0.005 kpc).
    const QJsonObject b1534 = solveJson({"--par", example("B1534+12.par")});
    EXPECT_TRUE(b1534["pbdot_corrected"].toBool());
    EXPECT_EQ(b1534["kinematic"].toObject()["distance_source"].toString(), QStringLiteral("PX"));
    EXPECT_NEAR(b1534["kinematic"].toObject()["distance"].toObject()["value"].toDouble(), 1 / 0.86, 1e-9);
    EXPECT_NEAR(b1534["kinematic"].toObject()["kinematic_distance"].toObject()["value"].toDouble(), 1.051, 0.005);
    // ... and --distance gives it one, which wins.
    const QJsonObject given = solveJson({"--par", example("B1534+12.par"), "--distance", "1.05", "--distance-sigma", "0.05"});
    EXPECT_TRUE(given["pbdot_corrected"].toBool());
    EXPECT_EQ(given["kinematic"].toObject()["distance_source"].toString(), QStringLiteral("--distance"));
    EXPECT_NEAR(constraintOf(given, "PBDOT")["ratio"].toObject()["value"].toDouble(), 1.0, 0.05);

    const ProcessRun text = RunChart({"--solve", "--par", example("B1913+16.par")});
    for (const char* words : {"observed", "Shklovskii", "Galactic", "intrinsic", "9.0 ± 3.0 kpc, from DIST",
                              "Reid et al. 2019", "another root"})
        EXPECT_TRUE(text.out.contains(words)) << words << "\n" << text.out.toStdString();
}

// Every uncertainty in the report is written one way, also in the notes
// and the Galaxy's model, which come from elsewhere than the numbers.
TEST(ParSolve, WritesEveryUncertaintyWithOneSign)
{
    for (const char* name : {"B1913+16.par", "B1534+12.par", "J0737-3039A.par"}) {
        const ProcessRun run = RunChart({"--solve", "--par", example(name)});
        EXPECT_TRUE(run.out.contains("R0 = 8.15 ± 0.15 kpc")) << name;
        EXPECT_FALSE(run.out.contains("+-")) << name << "\n" << run.out.toStdString();
    }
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

QString writePar(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath("system.par");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

// Two straight lines always cross, in either order of the pair, and their
// crossing holds within 1 sigma; the pair's own ratios are 1 with no sigma.
struct StraightLinesCase {
    const char* name;
    QByteArray par;
    QStringList pair;
    QStringList ratio; // --mass-ratio, --mass-ratio-sigma
    double pulsarMass, companionMass;
};

class StraightLinesTest : public testing::TestWithParam<StraightLinesCase> {};

TEST_P(StraightLinesTest, CrossInEitherOrderAndHoldWithinSigma)
{
    const StraightLinesCase& c = GetParam();
    QTemporaryDir dir;
    const QString par = writePar(dir, c.par);
    for (const QString& pair : {c.pair.join(','), QStringList{c.pair[1], c.pair[0]}.join(',')}) {
        // The lines are first-order relations.
        const QStringList arguments = QStringList{"--par", par, "--masses-from", pair, "--first-order"} + c.ratio;
        const QJsonObject report = solveJson(arguments);
        EXPECT_NEAR(valueOf(report, "pulsar_mass"), c.pulsarMass, 1e-9 * c.pulsarMass) << pair.toStdString();
        EXPECT_NEAR(valueOf(report, "companion_mass"), c.companionMass, 1e-9 * c.companionMass) << pair.toStdString();
        EXPECT_TRUE(report["masses"].toObject()["first_order_sigma_holds"].toBool()) << pair.toStdString();
        for (const QString& key : c.pair) {
            const QJsonObject used = constraintOf(report, key.toLatin1().constData());
            EXPECT_TRUE(used["used_for_masses"].toBool());
            EXPECT_EQ(used["ratio"].toObject()["sigma"].toDouble(), 0) << key.toStdString();
        }
        const ProcessRun text = RunChart(QStringList{"--solve"} + arguments);
        EXPECT_FALSE(text.out.contains("stop crossing")) << text.out.toStdString();
        EXPECT_TRUE(text.out.contains("ratio 1.00000 (gives the masses)")) << text.out.toStdString();
    }
}

// M = m_P + m_C from OMDOT (Taylor & Weisberg 1989, Eq. 2.1) for PB 0.431 d,
// e = 0.01, OMDOT = 1.1264 deg/yr: M = (omdot (1 - e^2) / 3)^(3/2) / (n^(5/2) Tsun).
double totalFromAdvance()
{
    const double pi = 3.141592653589793, n = 2 * pi / (0.431 * 86400), e = 0.01;
    const double omdot = 1.1264 * pi / 180 / (365.25 * 86400);
    return std::pow(omdot * (1 - e * e) / 3, 1.5) / std::pow(n, 2.5) / 4.925490947e-6;
}

INSTANTIATE_TEST_SUITE_P(Pairs, StraightLinesTest, testing::Values(
    StraightLinesCase{"AdvanceAndRatio",
                      "PSR MINI-R\nBINARY DD\nPB 0.431 1 1e-11\nECC 0.01 1 1e-9\nA1 1.12 1 1e-8\n"
                      "OMDOT 1.1264 1 0.0001\n",
                      {"OMDOT", "R"}, {"--mass-ratio", "3.2567", "--mass-ratio-sigma", "0.001"},
                      totalFromAdvance() * 3.2567 / 4.2567, totalFromAdvance() / 4.2567},
    // A white dwarf's Shapiro range and the ratio of the two orbits.
    StraightLinesCase{"RangeAndRatio",
                      "PSRJ J0348+0432\nBINARY ELL1\nPB 0.1024240649 1 1e-12\nA1 0.14100314 1 1e-8\n"
                      "EPS1 -0.00072 1 1e-6\nEPS2 -0.00021 1 1e-6\nM2 0.172 1 0.003\n",
                      {"M2", "R"}, {"--mass-ratio", "11.70", "--mass-ratio-sigma", "0.13"}, 11.70 * 0.172, 0.172}),
    [](const auto& info) { return std::string(info.param.name); });

// The mass function carries the sigma PB and A1 give it:
// f = n^2 x^3 / Tsun, sigma_f / f = sqrt((2 sigma_PB / PB)^2 + (3 sigma_A1 / A1)^2).
TEST(ParSolve, MassFunctionHasItsSigma)
{
    QTemporaryDir dir;
    const QString par = writePar(dir, "PSR MF\nBINARY DD\nPB 2.5 1 0.0001\nECC 0.1 1 1e-6\nA1 4.0 1 0.002\n"
                                      "OMDOT 0.05 1 0.001\nGAMMA 0.0001 1 1e-6\n");
    const QJsonObject f = solveJson({"--par", par})["mass_function"].toObject();
    const double pi = 3.141592653589793, n = 2 * pi / (2.5 * 86400);
    const double expected = n * n * 64 / 4.925490947e-6;
    EXPECT_NEAR(f["value"].toDouble(), expected, 1e-12 * expected);
    EXPECT_NEAR(f["sigma"].toDouble(), expected * std::hypot(2 * 0.0001 / 2.5, 3 * 0.002 / 4.0), 1e-9 * expected);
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

// Every point a file holds lies on its locus to 1e-9 Msun: its relation's
// residual over the relation's gradient, both worked out here from the
// relations (Taylor & Weisberg 1989; Freire & Wex 2010 for H3 and STIG).
TEST(ParPoints, WrittenPointsLieOnTheirLoci)
{
    constexpr double pb = 0.1022515592973, e = 0.087777023, x = 1.415028603, tsun = 4.925490947e-6;
    constexpr double ratio = 1.0714;
    const double pi = 3.141592653589793, n = 2 * pi / (pb * 86400);
    QTemporaryDir dir;
    const QString par = writePar(dir, "PSR POINTS\nBINARY DD\nPB 0.1022515592973 1 1e-12\nECC 0.087777023 1 6e-8\n"
                                      "A1 1.415028603 1 9e-8\nOMDOT 16.899323 1 1.3e-5\nGAMMA 0.000384045 1 9.4e-8\n"
                                      "PBDOT -1.24792e-12 1 7.8e-17\nM2 1.2489 1 0.004\nSINI 0.99974 1 0.0001\n"
                                      "H3 5.746e-6 1 1e-8\nSTIG 0.9775 1 0.0005\n");
    auto relation = [&](const QByteArray& key, double mP, double mC) {
        const double M = mP + mC;
        const double s = x * std::pow(n * M, 2.0 / 3) / std::cbrt(tsun) / mC;
        const double stig = s / (1 + std::sqrt((1 - s) * (1 + s)));
        if (key == "OMDOT")
            return 3 * std::pow(n, 5.0 / 3) * std::pow(tsun * M, 2.0 / 3) / (1 - e * e) * 180 / pi * 365.25 * 86400;
        if (key == "GAMMA")
            return e * std::pow(n, -1.0 / 3) * std::pow(tsun, 2.0 / 3) * std::pow(M, -4.0 / 3) * mC * (mP + 2 * mC);
        if (key == "PBDOT")
            return -192 * pi / 5 * std::pow(tsun * n, 5.0 / 3) * (1 + 73.0 / 24 * e * e + 37.0 / 96 * std::pow(e, 4)) /
                   std::pow(1 - e * e, 3.5) * mP * mC / std::cbrt(M);
        if (key == "M2")
            return mC;
        if (key == "SINI")
            return s;
        if (key == "H3")
            return tsun * mC * stig * stig * stig;
        if (key == "STIG")
            return stig;
        if (key == "R")
            return mP / mC;
        return mC * mC * mC / (M * M); // the mass function's edge
    };
    const std::map<QByteArray, double> level{{"OMDOT", 16.899323}, {"GAMMA", 0.000384045}, {"PBDOT", -1.24792e-12},
                                             {"M2", 1.2489}, {"SINI", 0.99974}, {"H3", 5.746e-6}, {"STIG", 0.9775},
                                             {"R", ratio}, {"mass-function", n * n * x * x * x / tsun}};
    const ProcessRun run = RunChart({"--par", par, "--mass-ratio", "1.0714", "--mass-ratio-sigma", "0.0011",
                                     "--first-order", "--points", dir.filePath("loci.csv")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile csv(dir.filePath("loci.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    std::set<QByteArray> seen;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QList<QByteArray> f = lines[i].split(',');
        ASSERT_EQ(f.size(), 5) << lines[i].toStdString();
        seen.insert(f[0]);
        const double mP = f[3].toDouble(), mC = f[4].toDouble(), h = 1e-6;
        if (mP == 0 || mC == 0)
            continue; // the origin, where every relation is 0 / 0
        const double here = relation(f[0], mP, mC);
        // One-sided beside sin i = 1, where a step to one side has s > 1.
        auto slope = [&](double up, double down) {
            return std::isfinite(up) && std::isfinite(down) ? (up - down) / (2 * h)
                   : std::isfinite(up)                      ? (up - here) / h
                                                            : (here - down) / h;
        };
        const double dP = slope(relation(f[0], mP + h, mC), relation(f[0], mP - h, mC));
        const double dC = slope(relation(f[0], mP, mC + h), relation(f[0], mP, mC - h));
        const double distance = std::fabs(here - level.at(f[0])) / std::hypot(dP, dC);
        EXPECT_LE(distance, 1e-9) << lines[i].toStdString();
    }
    EXPECT_EQ(seen.size(), level.size());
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
