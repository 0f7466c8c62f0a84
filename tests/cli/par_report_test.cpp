// The verdict on each effect of the --par --solve report, in the JSON a
// script reads and on the line a student reads, for effects whose distances
// from their predictions and from zero are worked out by hand below.
#include "reports/par_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct VerdictLineCase {
    const char* name;
    EffectTest test;
    const char* verdict;  // the JSON's
    const char* shown;    // on the effect's line
    const char* notShown; // nor this
};

const VerdictLineCase Cases[] = {
    // J1614-2230's orbital decay: relativity's -4.2e-16 is a four-hundredth
    // of the measurement's sigma, so the ratio of -749 tells nothing, and
    // neither does a deviation of 1.9 sigma.
    {"decay_far_below_its_sigma", {"PBDOT", Estimate{3.1e-13L, 1.6e-13L}, {-4.2e-16L, 0}, Estimate{-749, 378}},
     "not-a-test-yet",
     "not yet a test: general relativity predicts -4.2e-16 s/s, too little to tell from no effect with the "
     "measurement's σ of 1.6e-13 s/s",
     "σ)"},
    // Predicted 2.9 combined sigma from zero (0.6 and 0.8 combine to 1):
    // no test, and the combined sigma is named beside the measurement's.
    {"prediction_2_9_sigma_from_zero", {"GAMMA", Estimate{2.9L, 0.6L}, {2.9L, 0.8L}, std::nullopt}, "not-a-test-yet",
     "predicts 2.9 s, too little to tell from no effect with the measurement's σ of 0.6 s (1 with the prediction's)",
     "σ)"},
    // At 3.1 it is a test, and 0.4 above it agrees.
    {"prediction_3_1_sigma_from_zero", {"GAMMA", Estimate{3.5L, 0.6L}, {3.1L, 0.8L}, std::nullopt}, "agrees",
     "(0.4σ)", "not yet"},
    // A negative prediction measured steeper: measured minus predicted is
    // -3.2, but the ratio is above 1 and so is the deviation.
    {"negative_prediction_steeper", {"PBDOT", Estimate{-13.2L, 0.6L}, {-10.0L, 0.8L}, Estimate{1.32L, 0.1L}},
     "disagrees", "(3.2σ, more than chance explains)", "-3.2σ"},
    {"negative_prediction_shallower", {"PBDOT", Estimate{-7.0L, 0.6L}, {-10.0L, 0.8L}, std::nullopt}, "agrees",
     "(-3.0σ)", "chance"},
    {"gives_the_masses", {"OMDOT", Estimate{4.2266L, 0.0001L}, {4.2266L, 0.0001L}, Estimate{1, 0}, true},
     "gives-masses", "(gives the masses)", "σ)"},
};

ParFile parFile()
{
    ParFile file;
    file.system.pulsarName = "J0000+0000";
    return file;
}

MassSolution solutionWith(const EffectTest& test)
{
    MassSolution solution;
    solution.pair = {"OMDOT", "M2"};
    solution.masses = SolvedMasses{{1.9L, 0.03L}, {0.49L, 0.002L}, {2.4L, 0.03L}};
    solution.tests = {test};
    return solution;
}

// The report's line for the effect, which follows the masses' heading that
// may name it too: from its key to the line's end.
std::string lineOf(const std::string& text, const std::string& key)
{
    const std::size_t at = text.rfind("(" + key + ")");
    if (at == std::string::npos)
        return {};
    return text.substr(at, text.find('\n', at) - at);
}

class VerdictLines : public testing::TestWithParam<VerdictLineCase> {};

TEST_P(VerdictLines, NameTheVerdictForScriptsAndStudents)
{
    const VerdictLineCase& c = GetParam();
    const MassSolution solution = solutionWith(c.test);

    QJsonParseError error;
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(ParReportJson(parFile(), solution)), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    const QJsonObject constraint = json["constraints"].toArray().at(0).toObject();
    EXPECT_EQ(constraint["verdict"].toString().toStdString(), c.verdict);

    const std::string line = lineOf(ParReportText(parFile(), solution), c.test.key);
    EXPECT_NE(line.find(c.shown), std::string::npos) << line;
    EXPECT_EQ(line.find(c.notShown), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Effects, VerdictLines, testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.name; });

// An effect that cannot be judged (both sigmas zero) has no verdict, not a
// guessed one.
TEST(VerdictLines, AreNullWhereNothingCanBeJudged)
{
    const MassSolution solution = solutionWith({"GAMMA", Estimate{2.0L, 0}, {1.0L, 0}, std::nullopt});
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(ParReportJson(parFile(), solution))).object();
    EXPECT_TRUE(json["constraints"].toArray().at(0).toObject()["verdict"].isNull());
}

} // namespace
