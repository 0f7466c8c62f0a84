// The built-in catalogue of famous binary pulsars: every entry names its
// paper, tells its story in both languages, reads and solves, and gives the
// paper's masses; orbelin-chart lists the entries and opens them by name.
#include "catalogue/catalogue.h"
#include "physics/mass_solution.h"
#include "process_run.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace {

QJsonObject solveJson(const QStringList& arguments)
{
    const ProcessRun run = RunChart(QStringList{"--solve", "--json"} + arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
}

double massOf(const QJsonObject& report, const char* mass)
{
    return report["masses"].toObject()[mass].toObject()["value"].toDouble();
}

// Each entry's masses as its paper gives them (abstract or mass table), and
// their uncertainty.
struct PaperMasses {
    const char* name;
    double pulsarMass, companionMass, sigma;
};

const PaperMasses Papers[] = {
    // Weisberg, Nice & Taylor 2010: m1 = 1.4398(2), m2 = 1.3886(2).
    {"B1913+16", 1.4398, 1.3886, 0.0002},
    // Kramer et al. 2021, with the mass ratio of the two pulsars' orbits.
    {"J0737-3039A", 1.338185, 1.248868, 0.000013},
    // Fonseca, Stairs & Thorsett 2014.
    {"B1534+12", 1.3330, 1.3455, 0.0002},
};

void PrintTo(const PaperMasses& paper, std::ostream* out) { *out << paper.name; }

class CatalogueMassesTest : public testing::TestWithParam<PaperMasses> {};

TEST_P(CatalogueMassesTest, GiveThePapersMassesWithinTwoSigma)
{
    const PaperMasses& paper = GetParam();
    const QJsonObject report = solveJson({"--example", QLatin1String(paper.name)});
    EXPECT_NEAR(massOf(report, "pulsar_mass"), paper.pulsarMass, 2 * paper.sigma);
    EXPECT_NEAR(massOf(report, "companion_mass"), paper.companionMass, 2 * paper.sigma);
    EXPECT_EQ(report["source"].toString(), FindCatalogueEntry(QLatin1String(paper.name))->source);
    // The other effects agree with general relativity within 3 sigma. The
    // observed PBDOT is left out: its kinematic part is not subtracted here.
    for (const QJsonValue& value : report["constraints"].toArray()) {
        const QJsonObject test = value.toObject();
        if (test["used_for_masses"].toBool() || test["ratio"].isNull() || test["parameter"] == QLatin1String("PBDOT"))
            continue;
        const QJsonObject ratio = test["ratio"].toObject();
        EXPECT_NEAR(ratio["value"].toDouble(), 1.0, 3 * ratio["sigma"].toDouble())
            << paper.name << " " << test["parameter"].toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, CatalogueMassesTest, testing::ValuesIn(Papers), [](const auto& info) {
    return QString::fromLatin1(info.param.name).remove(QRegularExpression("[^A-Za-z0-9]")).toStdString();
});

TEST(Catalogue, EveryEntryHasItsPaperItsStoryAndSolves)
{
    std::set<QString> checked;
    for (const PaperMasses& paper : Papers)
        checked.insert(QLatin1String(paper.name));
    std::set<QString> names;
    for (const CatalogueEntry& entry : Catalogue()) {
        SCOPED_TRACE(entry.name.toStdString());
        names.insert(entry.name);
        EXPECT_FALSE(entry.source.isEmpty());
        for (const BilingualText* text : {&entry.title, &entry.line, &entry.story}) {
            EXPECT_FALSE(text->german.isEmpty());
            EXPECT_FALSE(text->english.isEmpty());
        }
        // The sentences are translated; a name may read the same in both.
        EXPECT_NE(entry.line.german, entry.line.english);
        EXPECT_NE(entry.story.german, entry.story.english);
        const auto read = ReadCatalogueEntry(entry);
        ASSERT_TRUE(std::holds_alternative<ParFile>(read)) << Describe(std::get<ParFileError>(read));
        MassSolutionOptions options;
        if (entry.massRatio)
            options.massRatio = entry.massRatio->measurement;
        const MassSolution solution = SolveMasses(std::get<ParFile>(read).system, options);
        EXPECT_TRUE(solution.masses || !solution.error.empty());
        EXPECT_TRUE(solution.masses) << solution.error;
    }
    // No entry goes without its paper's masses above.
    EXPECT_EQ(names, checked);
}

TEST(Catalogue, EveryTimingFileOfTheExamplesIsAnEntry)
{
    std::set<QString> files;
    for (const QString& file : QDir(QStringLiteral(ORBELIN_EXAMPLES_DIR)).entryList({"*.par"}, QDir::Files))
        files.insert(QStringLiteral(":/examples/") + file);
    std::set<QString> resources;
    for (const CatalogueEntry& entry : Catalogue())
        resources.insert(entry.resource);
    EXPECT_EQ(files, resources);
}

TEST(Catalogue, LeavesOutEntriesWithoutNameFileOrSource)
{
    const QByteArray json = R"({"entries": [
        {"name": "A", "file": "a.par", "source": "Someone 2001, ApJ 1, 1",
         "mass_ratio": {"value": "2.5", "sigma": "0.1", "origin": {"de": "Spektren", "en": "spectra"}}},
        {"name": "B", "file": "b.par"},
        {"file": "c.par", "source": "Someone 2002"},
        {"name": "D", "source": "Someone 2003"},
        {"name": "E", "file": "e.par", "source": "Someone 2004", "mass_ratio": {"value": "2.5"}}]})";
    const std::vector<CatalogueEntry> entries = ParseCatalogue(json, QStringLiteral(":/x/"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].resource, QStringLiteral(":/x/a.par"));
    ASSERT_TRUE(entries[0].massRatio);
    EXPECT_EQ(entries[0].massRatio->measurement.value, 2.5L);
    EXPECT_EQ(entries[0].massRatio->origin.english, QStringLiteral("spectra"));
    // A ratio without its uncertainty measures nothing.
    EXPECT_EQ(entries[1].name, QStringLiteral("E"));
    EXPECT_FALSE(entries[1].massRatio);
    EXPECT_TRUE(ParseCatalogue("not json", {}).empty());
}

TEST(Catalogue, FindsAnEntryAsUsersWriteItsName)
{
    for (const char* name : {"J0737-3039A", "j0737-3039a", "PSR J0737-3039A", " PSR J0737\u22123039A "})
        EXPECT_TRUE(FindCatalogueEntry(QString::fromUtf8(name))) << name;
    for (const char* name : {"J0737", "", "PSR"})
        EXPECT_FALSE(FindCatalogueEntry(QString::fromUtf8(name))) << name;
}

TEST(CatalogueCli, ListsEveryEntryWithItsLineAndPaper)
{
    const ProcessRun run = RunChart({"--list-examples"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(std::size_t(lines.size()), Catalogue().size());
    for (std::size_t i = 0; i < Catalogue().size(); ++i) {
        const CatalogueEntry& entry = Catalogue()[i];
        EXPECT_TRUE(lines[qsizetype(i)].startsWith(entry.name + QLatin1Char(' '))) << lines[qsizetype(i)].toStdString();
        EXPECT_TRUE(lines[qsizetype(i)].contains(entry.line.english));
        EXPECT_TRUE(lines[qsizetype(i)].contains(entry.source));
    }
}

TEST(CatalogueCli, AnExampleBringsItsMassRatioUnlessTheCommandLineGivesOne)
{
    auto ratioOf = [](const QJsonObject& report) {
        for (const QJsonValue& c : report["constraints"].toArray())
            if (c.toObject()["parameter"] == QLatin1String("R"))
                return c.toObject()["measured"].toObject()["value"].toDouble();
        return 0.0;
    };
    EXPECT_DOUBLE_EQ(ratioOf(solveJson({"--example", "J0737-3039A"})), 1.0714);
    EXPECT_DOUBLE_EQ(ratioOf(solveJson({"--example", "J0737-3039A", "--mass-ratio", "1.07", "--mass-ratio-sigma", "0.01"})),
                     1.07);
    // A file of one's own names no paper.
    EXPECT_TRUE(solveJson({"--par", QStringLiteral(ORBELIN_EXAMPLES_DIR "/B1534+12.par")})["source"].isNull());
}

TEST(CatalogueCli, RefusesUnknownNamesAndTwoPulsars)
{
    struct Case {
        QStringList arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--example", "J9999+9999", "--solve"}, "the catalogue has no pulsar \"J9999+9999\"; --list-examples"},
        {{"--example", "B1534+12", "--par", "x.par", "--solve"}, "--par and --example both name the pulsar"},
        {{"--example", "", "--solve"}, "the catalogue has no pulsar \"\""},
    };
    for (const Case& c : cases) {
        const ProcessRun run = RunChart(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(CatalogueCli, AnExampleIsDrawnAsItsFileWouldBe)
{
    const ProcessRun fromCatalogue = RunChart({"--example", "B1534+12", "--points", "-"});
    const ProcessRun fromFile = RunChart({"--par", QStringLiteral(ORBELIN_EXAMPLES_DIR "/B1534+12.par"), "--points", "-"});
    ASSERT_EQ(fromCatalogue.exitCode, 0) << fromCatalogue.err.toStdString();
    EXPECT_FALSE(fromCatalogue.out.isEmpty());
    EXPECT_EQ(fromCatalogue.out, fromFile.out);
}

} // namespace
