// --project-span and the span at which a test begins, as orbelin-chart
// reports them for a system generated from m_P = 1.4, m_C = 1.3 (its
// effects worked out to 30 digits outside the program) and timed for ten
// years, START to FINISH.
#include "process_run.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const char* const Generated = "PSRJ J0000+0000\n"
                              "START 50000\nFINISH 53652.5\n"
                              "PB 0.3 1 1e-13\nECC 0.2 1 1e-11\nA1 2.0 1 0.000001\n"
                              "OMDOT 2.989007003743847 1 0.000001\nGAMMA 0.00128429969717693 1 0.00000001\n"
                              // Measured to a sigma of 1e-12, nearly four times its size: no test yet.
                              "PBDOT -2.7431007274561e-13 1 1e-12\n";

class ProjectedSpan : public testing::Test {
protected:
    QString write(const QByteArray& text)
    {
        const QString path = dir.filePath("system.par");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    QJsonObject solveJson(const QStringList& arguments)
    {
        const ProcessRun run = RunChart(QStringList{"--solve", "--json"} + arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out).object();
    }

    static QJsonObject constraintOf(const QJsonObject& report, const char* key)
    {
        for (const QJsonValue& c : report["constraints"].toArray())
            if (c.toObject()["parameter"].toString() == QLatin1String(key))
                return c.toObject();
        ADD_FAILURE() << "no constraint " << key;
        return {};
    }

    QTemporaryDir dir;
};

// The decay's sigma after T years is 1e-12 (T / 10)^(-5/2); it is a test
// once three of them fall below the prediction's 2.7431e-13, at T = 10 (3e-12
// / 2.7431e-13)^(2/5) = 26.03 years.
TEST_F(ProjectedSpan, TheReportSaysWhenTheDecayBecomesATest)
{
    const QString par = write(Generated);
    const QJsonObject report = solveJson({"--par", par});
    EXPECT_TRUE(report["projection"].isNull());
    const QJsonObject decay = constraintOf(report, "PBDOT");
    EXPECT_NEAR(decay["test_from_span_years"].toDouble(), 26.035, 0.06);
    EXPECT_TRUE(decay["test_floor"].isNull());
    EXPECT_TRUE(constraintOf(report, "OMDOT")["test_from_span_years"].isNull());

    const ProcessRun text = RunChart({"--solve", "--par", par});
    EXPECT_TRUE(text.out.contains("a test after about 26 years of timing")) << text.out.toStdString();
}

// Forty years, four times the file's span: the decay's sigma falls to a
// thirty-second, omegaDot's and gamma's to an eighth, so the masses' sigmas
// to an eighth too (they rest on those two: the orbit is known far better,
// and its sigmas stay).
TEST_F(ProjectedSpan, ScalesEverySigmaAndSaysItIsAProjection)
{
    const QString par = write(Generated);
    const QJsonObject file = solveJson({"--par", par});
    const QJsonObject projected = solveJson({"--par", par, "--project-span", "40"});
    EXPECT_NEAR(projected["projection"].toObject()["file_span_years"].toDouble(), 10.0, 1e-12);
    EXPECT_EQ(projected["projection"].toObject()["span_years"].toDouble(), 40.0);

    const auto sigma = [](const QJsonObject& report, const char* key) {
        return constraintOf(report, key)["measured"].toObject()["sigma"].toDouble();
    };
    EXPECT_NEAR(sigma(projected, "PBDOT") / sigma(file, "PBDOT"), 1.0 / 32, 1e-12);
    EXPECT_NEAR(sigma(projected, "OMDOT") / sigma(file, "OMDOT"), 1.0 / 8, 1e-12);
    const auto massSigma = [](const QJsonObject& report) {
        return report["masses"].toObject()["pulsar_mass"].toObject()["sigma"].toDouble();
    };
    EXPECT_NEAR(massSigma(projected) / massSigma(file), 1.0 / 8, 1e-3);
    // At forty years the decay is a test, so no span is given for it.
    EXPECT_TRUE(constraintOf(projected, "PBDOT")["test_from_span_years"].isNull());

    const ProcessRun text = RunChart({"--solve", "--par", par, "--project-span", "40"});
    EXPECT_TRUE(text.out.contains("(projected to 40 years of timing from the file's 10")) << text.out.toStdString();
    EXPECT_FALSE(text.out.contains("a test after")) << text.out.toStdString();
}

struct RefusedSpan {
    const char* name;
    QByteArray par;
    QStringList options;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const RefusedSpan& c) { return out << c.name; }

class RefusedProjection : public ProjectedSpan, public testing::WithParamInterface<RefusedSpan> {};

TEST_P(RefusedProjection, SaysWhy)
{
    const RefusedSpan& c = GetParam();
    const ProcessRun run = RunChart(QStringList{"--solve", "--par", write(c.par)} + c.options);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

QByteArray without(const char* line)
{
    return QByteArray(Generated).replace(line, "");
}

const RefusedSpan Refusals[] = {
    {"no_finish", without("FINISH 53652.5\n"), {"--project-span", "40"}, "add its START and FINISH lines"},
    {"no_span_at_all", without("START 50000\nFINISH 53652.5\n"), {"--project-span", "40"},
     "the file gives no timing span"},
    {"finish_before_start", QByteArray(Generated).replace("FINISH 53652.5", "FINISH 49000"), {},
     "FINISH is not after START"},
    {"start_not_a_date", QByteArray(Generated).replace("START 50000", "START 1e9"), {}, "is no MJD"},
    {"span_of_nothing", QByteArray(Generated), {"--project-span", "0"}, "--project-span must be a number of years"},
    {"span_beyond_reason", QByteArray(Generated), {"--project-span", "1e6"},
     "--project-span must be a number of years"},
};

INSTANTIATE_TEST_SUITE_P(Spans, RefusedProjection, testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
