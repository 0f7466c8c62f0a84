// orbelin-chart run as a careless user or an attacker would run it: absurd
// uncertainties, outputs that fail half-way, signals, and paths of every kind.
#include "folder_contents.h"
#include "process_run.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isPrintableText(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (c == 0 || (static_cast<unsigned char>(c) < 0x20 && c != '\n'))
            return false;
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// Whether every number in a JSON value reads as a finite double.
bool allFinite(const QJsonValue& value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble());
    if (value.isObject()) {
        for (const QJsonValue& member : value.toObject())
            if (!allFinite(member))
                return false;
    }
    return true;
}

// Uncertainties far past any meaning, beyond a double and beyond extended
// precision, or below the smallest magnitude of a timing file: refused before
// anything is written, as a par file's would be.
class AbsurdSigmaTest : public testing::TestWithParam<QStringList> {};

TEST_P(AbsurdSigmaTest, IsRefusedBeforeAnythingIsWritten)
{
    for (const QStringList& output : {QStringList{"--solve"}, QStringList{"--solve", "--json"}}) {
        const ProcessRun run = RunChart(output + GetParam());
        EXPECT_EQ(run.exitCode, 2) << run.out.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains((GetParam()[0] + ' ' + GetParam()[1]).toUtf8())) << run.err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sigmas, AbsurdSigmaTest, testing::Values(
    QStringList{"--gamma-sigma", "1e130"}, QStringList{"--period-sigma", "1e2466"},
    QStringList{"--advance-sigma", "1e4000"}, QStringList{"--period-sigma", "1e309"},
    QStringList{"--gamma-sigma", "3.3e-4932"}));

// At the largest uncertainty taken, the report is still all numbers.
TEST(HugeSigma, AtTheLimitTheReportStaysFinite)
{
    for (const char* option : {"--gamma-sigma", "--period-sigma", "--advance-sigma"}) {
        const ProcessRun text = RunChart({"--solve", option, "1e30"});
        ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
        EXPECT_TRUE(isPrintableText(text.out)) << text.out.toStdString();
        const ProcessRun json = RunChart({"--solve", "--json", option, "1e30"});
        ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
        QJsonParseError error;
        const QJsonObject report = QJsonDocument::fromJson(json.out, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out.toStdString();
        EXPECT_TRUE(allFinite(report)) << json.out.toStdString();
    }
}

TEST(HugeSigma, BandsCoverThePlotInsteadOfFaulting)
{
    QTemporaryDir dir;
    for (const QString& chart : {QStringLiteral("c.svg"), QStringLiteral("c.png")}) {
        for (const char* sigma : {"1e12", "1e30"}) {
            const ProcessRun run
                = RunChart({"--bands", "--advance-sigma", sigma, "--decay-sigma", sigma, "-o", dir.filePath(chart)});
            EXPECT_EQ(run.exitCode, 0) << sigma << ": " << run.err.toStdString();
        }
    }
}

// Two outputs onto one stream would interleave: standard output is known by
// the file it is, however it is spelled.
TEST(OutputPaths, StandardOutputIsKnownByItsFile)
{
    QTemporaryDir dir;
    for (const char* spelling : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        const ProcessRun run = RunShell(QStringLiteral("\"$0\" --solve -o %1 > out").arg(QLatin1String(spelling)), dir.path());
        EXPECT_EQ(run.exitCode, 2) << spelling;
        EXPECT_TRUE(run.err.contains("the same file")) << run.err.toStdString();
    }
    // Alone, it is standard output: the PNG lands in the redirected file,
    // which is not replaced by one of its own.
    const ProcessRun run = RunShell(QStringLiteral("\"$0\" -o /dev/stdout > out && \"$0\" -o - > expected"), dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(ContentsOf(dir.filePath("out")), ContentsOf(dir.filePath("expected")));
    EXPECT_TRUE(ContentsOf(dir.filePath("out")).startsWith("\x89PNG"));
}

// Written through as the shell's redirection would: the link stays and its
// target is created.
TEST(OutputPaths, DanglingLinkGetsItsTargetCreated)
{
    QTemporaryDir dir;
    ASSERT_EQ(::symlink("missing.png", QFile::encodeName(dir.filePath("d.png")).constData()), 0);
    ASSERT_EQ(::symlink("sub/../missing.csv", QFile::encodeName(dir.filePath("c.csv")).constData()), 0);
    QDir(dir.path()).mkdir("sub");
    const ProcessRun run = RunChart({"-o", "d.png", "--points", "c.csv"}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(ContentsOf(dir.filePath("missing.png")).startsWith("\x89PNG"));
    EXPECT_TRUE(ContentsOf(dir.filePath("missing.csv")).startsWith("curve,index"));
    EXPECT_TRUE(QFileInfo(dir.filePath("d.png")).isSymLink());
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"c.csv", "d.png", "missing.csv", "missing.png", "sub"}));

    // A dangling link and its target are one output.
    const ProcessRun twice = RunChart({"-o", "d.png", "--points", "missing.png"}, dir.path());
    EXPECT_EQ(twice.exitCode, 2) << twice.err.toStdString();
}

TEST(OutputPaths, LoopOfLinksIsRefused)
{
    QTemporaryDir dir;
    ASSERT_EQ(::symlink("b.png", QFile::encodeName(dir.filePath("a.png")).constData()), 0);
    ASSERT_EQ(::symlink("a.png", QFile::encodeName(dir.filePath("b.png")).constData()), 0);
    const ProcessRun run = RunChart({"-o", "a.png"}, dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("a.png") && run.err.contains("symbolic links")) << run.err.toStdString();
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"a.png", "b.png"}));
}

// The temporary name does not grow with the output's: names up to the file
// system's 255 bytes work.
TEST(OutputPaths, LongestNamesWork)
{
    QTemporaryDir dir;
    const QString name = QString(251, QLatin1Char('a')) + QStringLiteral(".png");
    const ProcessRun run = RunChart({"-o", name}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{name.toStdString()}));
}

// A run that fails after an earlier output is already in place puts the old
// file back. The rename that fails here is the one the sticky bit forbids:
// user nobody may not replace root's file in a shared folder.
TEST(OutputTransaction, FailedRenamePutsBackEveryEarlierFile)
{
    if (::geteuid() != 0 || ::access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "needs root to act as two users";
    const QString base = QStringLiteral("/tmp/orbelin-sticky-XXXXXX");
    QByteArray folder = base.toUtf8();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    ASSERT_EQ(::chmod(folder.constData(), 01777), 0);
    const QString dir = QString::fromUtf8(folder);
    WriteFile(dir + "/shared.png", "root's chart\n");
    WriteFile(dir + "/mine.csv", "notes\n");
    ASSERT_EQ(::chown(QFile::encodeName(dir + "/mine.csv").constData(), 65534, 65534), 0);

    const ProcessRun run = RunProgram(
        QStringLiteral("/usr/bin/setpriv"),
        {"--reuid=65534", "--regid=65534", "--clear-groups", QStringLiteral(ORBELIN_CHART), "--points", "mine.csv", "-o",
         "shared.png"},
        dir);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("shared.png")) << run.err.toStdString();
    EXPECT_EQ(ContentsOf(dir + "/mine.csv"), "notes\n");
    EXPECT_EQ(ContentsOf(dir + "/shared.png"), "root's chart\n");
    EXPECT_EQ(NamesIn(dir), (std::set<std::string>{"mine.csv", "shared.png"}));
    QDir(dir).removeRecursively();
}

// The reader of standard output gone (`| head -1`): the run ends as
// coreutils' tools end, by SIGPIPE (141 in the shell), without a word; no
// hidden file is left, and the chart already there is kept. The curves
// (about 100 kB) outgrow the pipe, so the write meets the closed end every
// time.
TEST(Interruptions, ClosedPipeEndsQuietlyAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("chart.png"), "old chart\n");
    WriteFile(dir.filePath("in.par"), "PB 0.322997448918\nA1 2.341776\nECC 0.6171340\nOMDOT 4.226585 1 0.000004\n"
                                      "GAMMA 0.004307 1 0.000004\n");
    for (const char* arguments : {"--points -", "--points - -o chart.png", "--par in.par --points - -o chart.png"}) {
        for (int run = 0; run < 3; ++run) {
            const ProcessRun r = RunShell(
                QStringLiteral("{ \"$0\" %1 2> err; echo $? > code; } | head -1 > /dev/null").arg(QLatin1String(arguments)),
                dir.path());
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_EQ(ContentsOf(dir.filePath("code")), "141\n") << arguments;
            EXPECT_EQ(ContentsOf(dir.filePath("err")), "") << arguments;
            // Standard output is written before the chart goes into place.
            EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"chart.png", "code", "err", "in.par"})) << arguments;
            EXPECT_EQ(ContentsOf(dir.filePath("chart.png")), "old chart\n") << arguments;
        }
    }
}

bool holdsHiddenFile(const QString& folder)
{
    for (const std::string& name : NamesIn(folder))
        if (name.starts_with(".orbelin-"))
            return true;
    return false;
}

// Ended by a signal while a FIFO waits for its reader: the temporaries of the
// files written beside it go, the old chart stays, and the exit says which
// signal ended it and that no file was replaced. Every signal that would end
// the program cleans up as INT, TERM and HUP do.
TEST(Interruptions, SignalsRemoveTheRunsTemporaries)
{
    for (const auto& [signal, exitCode] : {std::pair{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}, {SIGUSR1, 138},
                                           {SIGUSR2, 140}, {SIGALRM, 142}}) {
        QTemporaryDir dir;
        WriteFile(dir.filePath("chart.png"), "old chart\n");
        const QByteArray fifo = QFile::encodeName(dir.filePath("curves"));
        ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(ORBELIN_CHART), {"--points", "curves", "-o", "chart.png"});
        ASSERT_TRUE(process.waitForStarted());
        // Wait until the new chart waits beside the old one and the run
        // blocks on the FIFO.
        for (int i = 0; i < 600 && !holdsHiddenFile(dir.path()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::kill(static_cast<pid_t>(process.processId()), signal);
        const ProcessRun run = Finish(process);
        EXPECT_EQ(run.exitCode, exitCode) << signal;
        EXPECT_TRUE(run.err.contains("no file was replaced")) << run.err.toStdString();
        EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"chart.png", "curves"}));
        EXPECT_EQ(ContentsOf(dir.filePath("chart.png")), "old chart\n");
    }
}

// A downloaded par file or a title may hold anything XML has a meaning for:
// in an SVG every such text is escaped (a chart that still reads as XML, to
// Qt's reader and to libxml2's, with no element the text made).
struct HostileTextCase {
    const char* name;
    QByteArray pulsar;  // the par file's PSRJ
    QStringList extra;  // more options
    QByteArray mustNot; // what the SVG must not contain
};

const QByteArray TwoEffectsBody = "PB 0.322997448918\nA1 2.341776\nECC 0.6171340\n"
                                  "OMDOT 4.226585 1 0.000004\nGAMMA 0.004307 1 0.000004\n";

class HostileTextTest : public testing::TestWithParam<HostileTextCase> {};

TEST_P(HostileTextTest, SvgStaysWellFormedXml)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("evil.par"), "PSRJ " + GetParam().pulsar + "\n" + TwoEffectsBody);
    const ProcessRun run = RunChart(QStringList{"--par", "evil.par", "-o", "a.svg"} + GetParam().extra, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray svg = ContentsOf(dir.filePath("a.svg"));
    QXmlStreamReader xml(svg);
    int elements = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("script"))
            ++elements;
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(elements, 0);
    EXPECT_FALSE(svg.contains(GetParam().mustNot));
    const ProcessRun lint = RunProgram(QStringLiteral("xmllint"), {"--noout", "a.svg"}, dir.path());
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileTextTest, testing::Values(
    HostileTextCase{"ScriptInTheName", "J0000<script>alert(1)</script>", {}, "<script"},
    HostileTextCase{"AmpersandInTheTitle", "J1915+1606", {"--title", "Hulse & Taylor's \"pulsar\" <1974>"}, "& "},
    HostileTextCase{"QuotesInTheName", "J0000'\"&x", {}, "'\"&x"},
    // Every letter of every plane passes, and the replacement character.
    HostileTextCase{"LettersOfOtherPlanes", "J0737\xe2\x88\x92" "3039A \xf0\x9f\x93\x88 \xef\xbf\xbd",
                    {"--title", QString::fromUtf8("\xe6\x98\x9f\ttab")}, "\x1b"}),
    [](const auto& info) { return std::string(info.param.name); });

// What neither XML, a strict JSON reader nor a terminal takes as it is: text
// that is not UTF-8, control characters (a raw 0x9B is an escape sequence's
// start to an 8-bit terminal) and U+FFFE, U+FFFF. Refused where it comes in,
// naming the line or the option, without quoting it; nothing is written.
struct RefusedTextCase {
    const char* name;
    QByteArray pulsar; // the par file's PSRJ
    QByteArray more;   // lines after the orbit
    QStringList extra; // more options
    const char* says;
};

class RefusedTextTest : public testing::TestWithParam<RefusedTextCase> {};

TEST_P(RefusedTextTest, NothingIsWrittenAndTheMessageIsPlainText)
{
    const RefusedTextCase& c = GetParam();
    QTemporaryDir dir;
    WriteFile(dir.filePath("evil.par"), "PSRJ " + c.pulsar + "\n" + TwoEffectsBody + c.more);
    const ProcessRun run =
        RunChart(QStringList{"--par", "evil.par", "-o", "a.svg", "--solve", "--json"} + c.extra, dir.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("a.svg")));
    EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
    EXPECT_TRUE(isPrintableText(run.err)) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("\xef\xbf\xbf") || run.err.contains("\xc2\x9b")) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusedTextTest, testing::Values(
    RefusedTextCase{"UffffInTheName", "J0000\xef\xbf\xbf", {}, {}, "evil.par:1: the PSRJ line holds U+FFFF"},
    RefusedTextCase{"EscapeInTheName", "J0000\x1b[2J\x07", {}, {}, "evil.par:1: the PSRJ line holds the control character U+001B"},
    RefusedTextCase{"UffffInTheTitle", "J1915+1606", {}, {"--title", QString::fromUtf8("PSR \xef\xbf\xbf")},
                    "--title holds U+FFFF"},
    RefusedTextCase{"ControlsInTheTitle", "J1915+1606", {}, {"--title", QString::fromLatin1("a\x01" "b\x7f")},
                    "--title holds the control character U+0001"},
    RefusedTextCase{"NotUtf8InTheEclLine", "J1915+1606", "ECL IERS\xff\xfe\n", {},
                    "evil.par:7: not a text file: the ECL line is not valid UTF-8"},
    RefusedTextCase{"RawCsiInAValue", "J1915+1606", "PBDOT -2.4\x9b" "2J 1 0.01\n", {},
                    "evil.par:7: not a text file: the PBDOT line is not valid UTF-8"},
    RefusedTextCase{"RawCsiInAnAstrometryLine", "J1915+1606", "RAJ 19:15:28\x9b" "2J\n", {},
                    "evil.par:7: not a text file: the RAJ line is not valid UTF-8"},
    RefusedTextCase{"CsiInUtf8InAnAstrometryLine", "J1915+1606", "PX 0.2\xc2\x9b" "2J 1 0.1\n", {},
                    "evil.par:7: the PX line holds the control character U+009B"}),
    [](const auto& info) { return std::string(info.param.name); });

bool holdsNoEscape(const QByteArray& bytes)
{
    return !bytes.contains('\x1b') && !bytes.contains('\x07') && !bytes.contains('\x9b');
}

// A file's name is bytes the file system takes as they are: a message
// quoting it shows its control characters, and a raw 0x9B, escaped.
TEST(HostileText, TerminalShowsControlCharactersOfAFileNameEscaped)
{
    QTemporaryDir dir;
    const std::string path = QFile::encodeName(dir.path()).toStdString() + "/bad\x1b[2J\x9b" "2J.par";
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(file);
    std::fputs("PB 1.0\nA1 1.0\nECC 1.5\nOMDOT 1 1 0.1\n", file);
    std::fclose(file);
    const ProcessRun refused =
        RunShell(QStringLiteral("\"$0\" --par \"$(printf 'bad\\033[2J\\2332J.par')\" --solve"), dir.path());
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(holdsNoEscape(refused.err)) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("bad\\x1b[2J\\x9b2J.par:3: ECC")) << refused.err.toStdString();
}

TEST(StandardStreams, HelpAndVersionReportAFullDisk)
{
    for (const char* option : {"--help", "--version"}) {
        const ProcessRun run = RunShell(QStringLiteral("\"$0\" %1 > /dev/full").arg(QLatin1String(option)), {});
        EXPECT_EQ(run.exitCode, 1) << option;
        EXPECT_TRUE(run.err.contains("No space left")) << run.err.toStdString();
    }
}

// The same chart gives the same PDF, byte for byte, dated by
// SOURCE_DATE_EPOCH where it is set.
TEST(ReproducibleFiles, PdfBytesDependOnlyOnTheInput)
{
    QTemporaryDir dir;
    std::set<QByteArray> variants;
    for (int run = 0; run < 6; ++run) {
        const QString pdf = dir.filePath(QStringLiteral("c%1.pdf").arg(run));
        ASSERT_EQ(RunChart({"-o", pdf}).exitCode, 0);
        variants.insert(ContentsOf(pdf));
    }
    EXPECT_EQ(variants.size(), 1u);

    const ProcessRun dated = RunShell(QStringLiteral("SOURCE_DATE_EPOCH=1700000000 \"$0\" --format pdf -o -"), {});
    ASSERT_EQ(dated.exitCode, 0);
    EXPECT_TRUE(dated.out.contains("/CreationDate (D:20231114221320")) << "2023-11-14 22:13:20 UTC";
}

} // namespace
