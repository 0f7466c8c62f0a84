// The built-in catalogue of famous binary pulsars: every entry names its
// paper, tells its story in both languages, reads and solves, and gives the
// paper's masses (or the total mass, where the advance alone is measured);
// orbelin-chart lists the entries and opens them by name.
#include "catalogue/catalogue.h"
#include "physics/mass_solution.h"
#include "process_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

QJsonObject solveJson(const QStringList& arguments)
{
    const ProcessRun run = RunChart(QStringList{"--solve", "--json"} + arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
}

QJsonObject estimateOf(const QJsonObject& report, const char* mass)
{
    return report["masses"].toObject()[mass].toObject();
}

// Ours and the paper's within 2 of their combined sigmas.
void expectAgrees(const QJsonObject& ours, const std::optional<Measurement>& paper, const char* what)
{
    if (!paper)
        return;
    ASSERT_FALSE(ours.isEmpty()) << what << ": the report gives none";
    const double value = ours["value"].toDouble(), sigma = ours["sigma"].toDouble();
    const double combined = std::hypot(sigma, double(paper->sigma));
    EXPECT_LE(std::fabs(value - double(paper->value)), 2 * combined)
        << what << ": ours " << value << " +- " << sigma << ", the paper's " << double(paper->value) << " +- "
        << double(paper->sigma);
}

// Each entry's masses against those its metadata gives from its paper. An
// entry whose paper's masses were not checked says so and why.
TEST(CatalogueMasses, GiveThePapersMassesWithinTwoCombinedSigma)
{
    for (const CatalogueEntry& entry : Catalogue()) {
        // Each epoch is held to its own paper's masses, as the entry is.
        std::vector<const CatalogueEntry*> papers{&entry};
        for (const CatalogueEntry& epoch : entry.epochs)
            if (epoch.resource != entry.resource)
                papers.push_back(&epoch);
        for (const CatalogueEntry* paperEntry : papers) {
            SCOPED_TRACE((entry.name + QLatin1Char(' ') + QString::number(paperEntry->year)).toStdString());
            const PaperMasses& paper = paperEntry->paperMasses;
            if (!paper.checked) {
                EXPECT_FALSE(paper.remark.isEmpty()) << "an entry whose masses were not checked says why";
                continue;
            }
            EXPECT_TRUE(paper.total || (paper.pulsar && paper.companion));
            QStringList arguments{"--solve", "--json", "--example", entry.name};
            if (paperEntry != &entry)
                arguments << "--epoch" << QString::number(paperEntry->year);
            const ProcessRun run = RunChart(arguments);
            const QJsonObject report = QJsonDocument::fromJson(run.out).object();
            EXPECT_EQ(report["source"].toString(), paperEntry->source);
            if (paper.pulsar || paper.companion) {
                EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
                expectAgrees(estimateOf(report, "pulsar_mass"), paper.pulsar, "pulsar mass");
                expectAgrees(estimateOf(report, "companion_mass"), paper.companion, "companion mass");
                expectAgrees(estimateOf(report, "total_mass"), paper.total, "total mass");
            } else {
                // The periastron advance alone: no masses, the total mass all the same.
                EXPECT_EQ(run.exitCode, 4);
                EXPECT_TRUE(report["masses"].isNull());
                expectAgrees(report["total_mass_from_advance"].toObject(), paper.total, "total mass from the advance");
            }
        }
    }
}

// The effects that do not give the masses agree with general relativity
// within 3 sigma. The observed PBDOT is left out: its kinematic part is not
// subtracted here, and in globular clusters it is the cluster's pull.
TEST(CatalogueMasses, TheOtherEffectsAgreeWithGeneralRelativity)
{
    for (const char* name : {"B1913+16", "J0737-3039A", "B1534+12", "J1141-6545", "J1756-2251", "J0453+1559",
                             "J1906+0746", "J1757-1854", "B2127+11C", "J0514-4002A", "J0509+3801", "J1807-2459B"}) {
        SCOPED_TRACE(name);
        for (const QJsonValue& value : solveJson({"--example", QLatin1String(name)})["constraints"].toArray()) {
            const QJsonObject test = value.toObject();
            if (test["used_for_masses"].toBool() || test["ratio"].isNull() || test["parameter"] == QLatin1String("PBDOT"))
                continue;
            const QJsonObject ratio = test["ratio"].toObject();
            EXPECT_NEAR(ratio["value"].toDouble(), 1.0, 3 * ratio["sigma"].toDouble())
                << test["parameter"].toString().toStdString();
        }
    }
}

// The first author of the entry's paper, as its par file's header names it.
QString firstAuthor(const QString& source) { return source.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(',')); }

TEST(Catalogue, EveryEntryHasItsPaperItsStoryAndSolves)
{
    std::size_t inMenu = 0;
    for (const CatalogueEntry& entry : Catalogue()) {
        SCOPED_TRACE(entry.name.toStdString());
        inMenu += entry.inExamplesMenu;
        EXPECT_FALSE(entry.source.isEmpty());
        for (const BilingualText* text : {&entry.title, &entry.line, &entry.story, &entry.kind}) {
            EXPECT_FALSE(text->german.isEmpty());
            EXPECT_FALSE(text->english.isEmpty());
        }
        // The sentences are translated; a name may read the same in both.
        EXPECT_NE(entry.line.german, entry.line.english);
        EXPECT_NE(entry.story.german, entry.story.english);
        EXPECT_NE(entry.kind.german, entry.kind.english);
        QFile par(entry.resource);
        ASSERT_TRUE(par.open(QIODevice::ReadOnly));
        const QString header = QString::fromUtf8(par.readAll()).section(QLatin1Char('\n'), 0, 12);
        EXPECT_TRUE(header.contains(firstAuthor(entry.source))) << firstAuthor(entry.source).toStdString();

        const auto read = ReadCatalogueEntry(entry);
        ASSERT_TRUE(std::holds_alternative<ParFile>(read)) << Describe(std::get<ParFileError>(read));
        MassSolutionOptions options;
        if (entry.massRatio)
            options.massRatio = entry.massRatio->measurement;
        const MassSolution solution = SolveMasses(std::get<ParFile>(read).system, options);
        // Where no pair crosses, the periastron advance alone gives the total mass.
        EXPECT_TRUE(solution.masses || solution.advanceTotalMass) << solution.error;
    }
    // The Examples menu keeps to the few systems a first lecture needs.
    EXPECT_LE(inMenu, 3u);
}

TEST(Catalogue, EveryTimingFileOfTheExamplesIsAnEntry)
{
    std::set<QString> files;
    for (const QString& file : QDir(QStringLiteral(ORBELIN_EXAMPLES_DIR)).entryList({"*.par"}, QDir::Files))
        files.insert(QStringLiteral(":/examples/") + file);
    std::set<QString> resources;
    for (const CatalogueEntry& entry : Catalogue()) {
        resources.insert(entry.resource);
        for (const CatalogueEntry& epoch : entry.epochs)
            resources.insert(epoch.resource);
    }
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

// The fields of a CSV line, quotes undone.
QStringList csvFields(const QString& line)
{
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('"') && quoted && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
            fields.back() += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char(',') && !quoted) {
            fields << QString();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Each entry's own report, as --example NAME --solve --json prints it (with
// the masses or, for the advance alone, without).
QJsonObject ownReport(const CatalogueEntry& entry)
{
    return QJsonDocument::fromJson(RunChart({"--solve", "--json", "--example", entry.name}).out).object();
}

// The papers' epochs of B1913+16 and the Double Pulsar, oldest first, the
// entry's own among them; --epoch reads the values of one, --history draws
// them all side by side.
TEST(CatalogueEpochs, ListedChosenAndDrawnSideBySide)
{
    const ProcessRun listing = RunChart({"--example", "J0737-3039A", "--list-epochs"});
    EXPECT_EQ(listing.exitCode, 0);
    EXPECT_EQ(listing.out, "2006  Kramer et al. 2006, Science 314, 97\n2021  Kramer et al. 2021, Phys. Rev. X 11, 041050\n");

    const QJsonObject early = solveJson({"--example", "B1913+16", "--epoch", "2016"});
    EXPECT_EQ(early["source"].toString(), QStringLiteral("Weisberg & Huang 2016, ApJ 829, 55"));
    EXPECT_EQ(solveJson({"--example", "B1913+16", "--epoch", "2010"})["source"].toString(),
              FindCatalogueEntry(QStringLiteral("B1913+16"))->source);

    QTemporaryDir dir;
    const QString svg = dir.filePath("history.svg");
    const ProcessRun drawn = RunChart({"--example", "J0737-3039A", "--history", "-o", svg, "--language", "en"});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err.toStdString();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("width=\"1800\"")) << "two pages of 900 side by side";
    EXPECT_TRUE(text.contains("PSR J0737-3039A, 2006"));
    EXPECT_TRUE(text.contains("PSR J0737-3039A, 2021"));
}

TEST(CatalogueEpochs, RefuseWhatTheyCannotDo)
{
    struct Case {
        QStringList arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--example", "B1913+16", "--epoch", "2003", "--solve"}, "has no epoch \"2003\""},
        {{"--example", "B1534+12", "--history", "-o", "x.png"}, "the values of one paper only"},
        {{"--example", "B1913+16", "--history", "--solve", "-o", "x.png"}, "give it with -o <file> alone"},
        {{"--example", "B1913+16", "--history", "--epoch", "2016", "-o", "x.png"}, "give it without --epoch"},
        {{"--par", "x.par", "--epoch", "2016", "--solve"}, "--epoch goes with --example"},
        {{"--list-epochs"}, "--list-epochs goes with --example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProcessRun run = RunChart(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
}

TEST(CatalogueTable, HasEachEntrysOwnReport)
{
    const ProcessRun run = RunChart({"--catalogue-table", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray entries = QJsonDocument::fromJson(run.out).object()["entries"].toArray();
    ASSERT_EQ(std::size_t(entries.size()), Catalogue().size());
    for (std::size_t i = 0; i < Catalogue().size(); ++i) {
        SCOPED_TRACE(Catalogue()[i].name.toStdString());
        EXPECT_EQ(entries[qsizetype(i)].toObject(), ownReport(Catalogue()[i]));
    }
}

TEST(CatalogueTable, GivesALineForEachEntryWithItsMassesAndVerdicts)
{
    const ProcessRun run = RunChart({"--catalogue-table"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(std::size_t(lines.size()), Catalogue().size());
    for (std::size_t i = 0; i < Catalogue().size(); ++i) {
        const CatalogueEntry& entry = Catalogue()[i];
        const QString& line = lines[qsizetype(i)];
        SCOPED_TRACE(line.toStdString());
        EXPECT_TRUE(line.startsWith(entry.name + QLatin1Char(' ')));
        // The masses as the entry's own text report rounds them.
        const QString text = QString::fromUtf8(RunChart({"--solve", "--example", entry.name}).out);
        static const QRegularExpression Mass(QStringLiteral("(pulsar m_P|companion m_C|total M) +(\\S.*)"));
        for (auto match = Mass.globalMatch(text); match.hasNext();) {
            const QString value = match.next().captured(2);
            EXPECT_TRUE(line.contains(value)) << value.toStdString();
        }
        const QJsonObject report = ownReport(entry);
        for (const QJsonValue& value : report["constraints"].toArray()) {
            const QJsonObject test = value.toObject();
            if (test["used_for_masses"].toBool() || test["measured"].isNull())
                continue;
            EXPECT_TRUE(line.contains(QStringLiteral("; %1 ").arg(test["parameter"].toString())));
        }
    }
}

TEST(CatalogueTable, AsCsvHoldsTheReportsNumbersInFull)
{
    const ProcessRun run = RunChart({"--catalogue-table", "--csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(std::size_t(lines.size()), Catalogue().size() + 1);
    const QStringList header = csvFields(lines[0]);
    for (std::size_t i = 0; i < Catalogue().size(); ++i) {
        const CatalogueEntry& entry = Catalogue()[i];
        SCOPED_TRACE(entry.name.toStdString());
        const QStringList fields = csvFields(lines[qsizetype(i) + 1]);
        ASSERT_EQ(fields.size(), header.size());
        const auto field = [&](const char* name) { return fields[header.indexOf(QLatin1String(name))]; };
        EXPECT_EQ(field("name"), entry.name);
        EXPECT_EQ(field("kind"), entry.kind.english);
        EXPECT_EQ(field("source"), entry.source); // commas and all
        const QJsonObject report = ownReport(entry);
        const QJsonValue pulsar = report["masses"].toObject()["pulsar_mass"].toObject()["value"];
        EXPECT_EQ(field("pulsar_mass").isEmpty(), !pulsar.isDouble());
        if (pulsar.isDouble()) {
            EXPECT_EQ(field("pulsar_mass").toDouble(), pulsar.toDouble());
        }
        for (const QJsonValue& value : report["constraints"].toArray()) {
            const QJsonObject test = value.toObject();
            const QString key = test["parameter"].toString();
            if (test["measured"].isNull())
                continue;
            EXPECT_EQ(field((key + "_ratio").toLatin1().constData()).toDouble(),
                      test["ratio"].toObject()["value"].toDouble())
                << key.toStdString();
        }
    }
}

// Both charts name their systems, in both languages: the masses chart every
// entry, the tests chart each entry with a test that agrees or disagrees.
TEST(CatalogueCharts, NameEverySystemTheyDraw)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QJsonArray reports =
        QJsonDocument::fromJson(RunChart({"--catalogue-table", "--json"}).out).object()["entries"].toArray();
    for (const char* language : {"de", "en"}) {
        for (const char* chart : {"tests", "masses"}) {
            SCOPED_TRACE(std::string(chart) + " " + language);
            const QString path = dir.filePath(QStringLiteral("%1-%2.svg").arg(QLatin1String(chart), QLatin1String(language)));
            const ProcessRun run = RunChart({"--catalogue-chart", chart, "--language", language, "-o", path});
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString svg = QString::fromUtf8(file.readAll());
            EXPECT_TRUE(svg.contains(QLatin1String(std::string(chart) == "tests"
                                                       ? (std::string(language) == "de" ? "Tests der allgemeinen" : "Tests of general relativity")
                                                       : (std::string(language) == "de" ? "Die Massen der" : "The masses of the"))));
            for (std::size_t i = 0; i < Catalogue().size(); ++i) {
                bool tested = false;
                for (const QJsonValue& value : reports[qsizetype(i)].toObject()["constraints"].toArray()) {
                    const QJsonObject test = value.toObject();
                    if (test["used_for_masses"].toBool() || test["measured"].isNull() || test["ratio"].isNull())
                        continue;
                    const double ratio = test["ratio"].toObject()["value"].toDouble();
                    const double predicted = test["predicted"].toObject()["value"].toDouble();
                    const double combined = std::hypot(test["measured"].toObject()["sigma"].toDouble(),
                                                       test["predicted"].toObject()["sigma"].toDouble());
                    // A test whose prediction stands out of the sigmas: not "not a test yet".
                    tested = tested || (std::fabs(predicted) > 3 * combined && std::isfinite(ratio));
                }
                const QString name = Catalogue()[i].name;
                EXPECT_EQ(svg.contains(name), std::string(chart) == "masses" || tested) << name.toStdString();
            }
        }
    }
}

TEST(CatalogueCharts, RefuseWhatTheyCannotDraw)
{
    for (const auto& [arguments, message] :
         {std::pair{QStringList{"--catalogue-chart", "tests"}, "--catalogue-chart needs -o <file>"},
          std::pair{QStringList{"--catalogue-chart", "pulsars", "-o", "x.svg"}, "--catalogue-chart must be tests or masses"},
          std::pair{QStringList{"--catalogue-chart", "masses", "-o", "x.svg", "--example", "B1913+16"},
                    "--catalogue-chart draws the catalogue alone"}}) {
        const ProcessRun run = RunChart(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(message)) << run.err.toStdString();
    }
}

TEST(CatalogueTable, RefusesOneTableInTwoFormats)
{
    for (const auto& [arguments, message] :
         {std::pair{QStringList{"--catalogue-table", "--json", "--csv"}, "--catalogue-table prints JSON or CSV"},
          std::pair{QStringList{"--csv"}, "--csv goes with --catalogue-table"}}) {
        const ProcessRun run = RunChart(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(message)) << run.err.toStdString();
    }
}

} // namespace
