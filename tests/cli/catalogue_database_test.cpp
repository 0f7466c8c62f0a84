// orbelin-chart and the pulsar catalogue's database: --catalogue-db FILE
// --list-binaries, --pulsar NAME by a J or a B name, PSRCAT_FILE in place of
// --catalogue-db, MASS_Q as the mass ratio, and the refusals.
#include "folder_contents.h"
#include "process_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Five pulsars in the database's own format: a double neutron star known by
// its B name, a pulsar without an orbit, one with the advance alone, a white
// dwarf weighed by its spectrum (MASS_Q), and a block that gives PBDOT twice.
constexpr const char* Database = "#CATALOGUE 1.67\n"
                                 "#\n"
                                 "@-----------------------------------------------------------------\n"
                                 "PSRB     B1913+16                      ht75a\n"
                                 "PSRJ     J1915+1606\n"
                                 "BINCOMP  NS[wnt10]\n"
                                 "BINARY   DD                            wnt10\n"
                                 "PB       0.322997448911           4    wnt10\n"
                                 "A1       2.341782                 3    wnt10\n"
                                 "ECC      0.6171334                5    wnt10\n"
                                 "OMDOT    4.226598                 5    wnt10\n"
                                 "GAMMA    0.0042992                8    wnt10\n"
                                 "@-----------------------------------------------------------------\n"
                                 "PSRJ     J0000+0001                    aa01\n"
                                 "F0       1.0                      1    aa01\n"
                                 "@-----------------------------------------------------------------\n"
                                 "PSRJ     J1411+2551                    msf+17\n"
                                 "PB       2.61585677939            8    msf+17\n"
                                 "A1       9.205135                 2    msf+17\n"
                                 "ECC      0.1699308                4    msf+17\n"
                                 "OMDOT    0.0768                   4    msf+17\n"
                                 "@-----------------------------------------------------------------\n"
                                 "PSRJ     J0348+0432                    lbr+13\n"
                                 "BINCOMP  He[afw+13]\n"
                                 "BINARY   ELL1                          afw+13\n"
                                 "PB       0.102424062722           7    afw+13\n"
                                 "PBDOT    -0.273E-12               45   afw+13\n"
                                 "A1       0.14097938               7    afw+13\n"
                                 "EPS1     +1.9E-6                  10   afw+13\n"
                                 "EPS2     +1.4E-6                  10   afw+13\n"
                                 "M2       0.172                    3    afw+13\n"
                                 "MASS_Q   11.70                    13   afw+13\n"
                                 "@-----------------------------------------------------------------\n"
                                 "PSRJ     J2222-0137                    blr+13\n"
                                 "PB       2.445759995471           6    gfg+21\n"
                                 "PBDOT    0.2554E-12               74   gfg+21\n"
                                 "PBDOT    0.251E-12                8    gfg+21\n"
                                 "A1       10.8480213               2    gfg+21\n"
                                 "ECC      0.0003                   2    gfg+21\n"
                                 "@-----------------------------------------------------------------\n";

// B1913+16's block written out by hand as a timing file, each error made
// absolute: what --pulsar must read.
constexpr const char* HulseTaylorPar = "PSR B1913+16\nBINARY DD\nPB 0.322997448911 1 0.000000000004\n"
                                       "A1 2.341782 1 0.000003\nECC 0.6171334 1 0.0000005\n"
                                       "OMDOT 4.226598 1 0.000005\nGAMMA 0.0042992 1 0.0000008\n";

class CatalogueDatabaseCli : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        database_ = dir_.filePath(QStringLiteral("psrcat.db"));
        WriteFile(database_, Database);
    }

    // orbelin-chart with PSRCAT_FILE as given (unset when empty), whatever
    // the test's own environment holds.
    ProcessRun run(const QStringList& arguments, const QString& psrcatFile = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("PSRCAT_FILE"));
        if (!psrcatFile.isEmpty())
            environment.insert(QStringLiteral("PSRCAT_FILE"), psrcatFile);
        environment.insert(QStringLiteral("ORBELIN_TEST_ENVIRONMENT"), QStringLiteral("1")); // never empty
        return RunProgram(QStringLiteral(ORBELIN_CHART), arguments, {}, environment);
    }

    QJsonObject solve(const QStringList& arguments, const QString& psrcatFile = {}) const
    {
        const ProcessRun done = run(QStringList{"--solve", "--json"} + arguments, psrcatFile);
        EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
        return QJsonDocument::fromJson(done.out).object();
    }

    QTemporaryDir dir_;
    QString database_;
};

TEST_F(CatalogueDatabaseCli, ListsTheBinariesWithTwoOrMoreEffects)
{
    const ProcessRun listing = run({"--catalogue-db", database_, "--list-binaries"});
    ASSERT_EQ(listing.exitCode, 0) << listing.err.toStdString();
    // No line for the pulsar without an orbit nor for the advance alone; the
    // refused block is listed with its reason rather than left out unsaid.
    EXPECT_EQ(QString::fromUtf8(listing.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{"J1915+1606    B1913+16    NS        OMDOT GAMMA",
                           "J0348+0432    -           He        PBDOT M2",
                           "J2222-0137    -           not read: line 37: PBDOT given twice (first on line 36 as PBDOT)"}));
}

TEST_F(CatalogueDatabaseCli, OpensAPulsarByItsJOrBNameAsItsTimingFileWouldBe)
{
    const QString par = dir_.filePath(QStringLiteral("b1913.par"));
    WriteFile(par, HulseTaylorPar);
    const QJsonObject fromFile = solve({"--par", par});
    ASSERT_FALSE(fromFile["masses"].isNull());
    for (const char* name : {"B1913+16", "J1915+1606", "psr b1913+16"}) {
        SCOPED_TRACE(name);
        const QJsonObject fromDatabase = solve({"--catalogue-db", database_, "--pulsar", QLatin1String(name)});
        EXPECT_EQ(fromDatabase["masses"], fromFile["masses"]);
        EXPECT_EQ(fromDatabase["constraints"], fromFile["constraints"]);
    }
    // PSRCAT_FILE names the database when --catalogue-db does not.
    EXPECT_EQ(solve({"--pulsar", "B1913+16"}, database_)["masses"], fromFile["masses"]);
    // and --catalogue-db wins over it.
    EXPECT_EQ(solve({"--catalogue-db", database_, "--pulsar", "B1913+16"}, dir_.filePath("missing.db"))["masses"],
              fromFile["masses"]);
}

TEST_F(CatalogueDatabaseCli, NamesThePapersWhereTheReferenceListLiesBeside)
{
    const QStringList arguments{"--catalogue-db", database_, "--pulsar", "B1913+16"};
    EXPECT_TRUE(solve(arguments)["source"].isNull());
    WriteFile(dir_.filePath(QStringLiteral("psrcat_ref")),
              "***wnt10  wnt10:  Weisberg, J. M., Nice, D. J.  & Taylor, J. H., 2010. Timing\n"
              "  Measurements of the Relativistic Binary Pulsar PSR B1913+16. ApJ,  722,\n  1030-1034.\n");
    EXPECT_EQ(solve(arguments)["source"].toString(), QStringLiteral("Weisberg, Nice & Taylor 2010, ApJ 722, 1030"));
    const ProcessRun text = run(QStringList{"--solve"} + arguments);
    EXPECT_TRUE(text.out.contains("values from Weisberg, Nice & Taylor 2010, ApJ 722, 1030\n"));
}

TEST_F(CatalogueDatabaseCli, TakesMassQAsTheMassRatio)
{
    const QJsonObject report = solve({"--catalogue-db", database_, "--pulsar", "J0348+0432"});
    EXPECT_EQ(report["masses_from"], (QJsonArray{"M2", "R"}));
    bool ratioSeen = false;
    for (const QJsonValue& c : report["constraints"].toArray())
        if (c.toObject()["parameter"] == QLatin1String("R")) {
            ratioSeen = true;
            EXPECT_DOUBLE_EQ(c.toObject()["measured"].toObject()["value"].toDouble(), 11.70);
            EXPECT_DOUBLE_EQ(c.toObject()["measured"].toObject()["sigma"].toDouble(), 0.13);
        }
    EXPECT_TRUE(ratioSeen);
    // m_P = q m_C: 11.70 x 0.172.
    EXPECT_NEAR(report["masses"].toObject()["pulsar_mass"].toObject()["value"].toDouble(), 11.70 * 0.172, 1e-9);
    // --mass-ratio replaces the block's.
    const QJsonObject replaced = solve({"--catalogue-db", database_, "--pulsar", "J0348+0432", "--mass-ratio", "10",
                                        "--mass-ratio-sigma", "0.1"});
    EXPECT_NEAR(replaced["masses"].toObject()["pulsar_mass"].toObject()["value"].toDouble(), 10 * 0.172, 1e-9);
}

TEST_F(CatalogueDatabaseCli, GivesTheTotalMassWhereTheAdvanceIsAlone)
{
    const ProcessRun done = run({"--catalogue-db", database_, "--pulsar", "J1411+2551", "--solve"});
    EXPECT_EQ(done.exitCode, 4);
    EXPECT_TRUE(done.out.contains("No masses"));
    // Martinez et al. 2017: M = 2.538 +- 0.022 from this advance.
    EXPECT_TRUE(done.out.contains("total M                 2.540 ± 0.020")) << done.out.toStdString();
}

TEST_F(CatalogueDatabaseCli, RefusesWhatItCannotOpen)
{
    const QString par = dir_.filePath(QStringLiteral("x.par"));
    WriteFile(par, HulseTaylorPar);
    struct Case {
        QStringList arguments;
        QString psrcatFile;
        QString message;
    };
    const Case cases[] = {
        {{"--pulsar", "B1913+16", "--solve"}, {}, "--pulsar needs the catalogue's database: --catalogue-db FILE, or PSRCAT_FILE"},
        {{"--list-binaries"}, {}, "--list-binaries needs the catalogue's database"},
        {{"--catalogue-db", database_, "--solve"}, {}, "--catalogue-db goes with --pulsar or --list-binaries"},
        {{"--catalogue-db", database_, "--pulsar", "J9999+9999", "--solve"}, {},
         "psrcat.db: the catalogue has no pulsar \"J9999+9999\"; --list-binaries"},
        {{"--catalogue-db", database_, "--pulsar", "J2222-0137", "--solve"}, {}, "psrcat.db:37: PBDOT given twice"},
        {{"--catalogue-db", dir_.filePath("missing.db"), "--list-binaries"}, {}, "missing.db: No such file"},
        {{"--catalogue-db", par, "--list-binaries"}, {}, "x.par: not in the pulsar catalogue's format"},
        {{"--catalogue-db", database_, "--pulsar", "B1913+16", "--par", par, "--solve"}, {},
         "--pulsar and --par both name the pulsar"},
        {{"--par", database_, "--solve"}, {}, "psrcat.db: a pulsar catalogue database of 5 pulsars"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const ProcessRun done = run(c.arguments, c.psrcatFile);
        EXPECT_EQ(done.exitCode, 2);
        EXPECT_TRUE(done.err.contains(c.message.toUtf8())) << done.err.toStdString();
        EXPECT_TRUE(done.out.isEmpty());
    }
}

} // namespace
