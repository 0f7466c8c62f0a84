// What a run of orbelin-chart may and may not do to the files around it: it
// never replaces its own input, keeps every old file until every output
// (streams too) is written, says truthfully how a signal found the outputs,
// and names the real cause when a file cannot be written.
#include "folder_contents.h"
#include "process_run.h"

#include "files/output_files.h"
#include "files/run_temporaries.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The smallest par file with two effects that cross: the masses of
// PSR B1913+16 from its advance and its time dilation.
const QByteArray TwoEffects = "PSRJ J1915+1606\nPB 0.322997448918\nA1 2.341776\nECC 0.6171340\n"
                              "OMDOT 4.226585 1 0.000004\nGAMMA 0.004307 1 0.000004\n";

// Every spelling of the par file as an output: the run refuses it and the
// file stays as it was.
struct InputAsOutputCase {
    const char* name;
    QStringList outputs;
};

class InputAsOutputTest : public testing::TestWithParam<InputAsOutputCase> {};

TEST_P(InputAsOutputTest, RefusedAndTheParFileKept)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("in.par"), TwoEffects);
    ASSERT_EQ(::symlink("in.par", QFile::encodeName(dir.filePath("link.svg")).constData()), 0);
    ASSERT_EQ(::link(QFile::encodeName(dir.filePath("in.par")).constData(),
                     QFile::encodeName(dir.filePath("twin.csv")).constData()),
              0);
    const ProcessRun run = RunChart(QStringList{"--par", "in.par"} + GetParam().outputs, dir.path());
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("--par")) << run.err.toStdString();
    EXPECT_EQ(ContentsOf(dir.filePath("in.par")), TwoEffects);
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"in.par", "link.svg", "twin.csv"}));
}

INSTANTIATE_TEST_SUITE_P(Spellings, InputAsOutputTest, testing::Values(
    InputAsOutputCase{"ChartOverTheParFile", {"-o", "in.par"}},
    InputAsOutputCase{"PointsOverTheParFile", {"--points", "in.par"}},
    InputAsOutputCase{"ThroughTheFolder", {"-o", "./in.par"}},
    InputAsOutputCase{"ThroughASymbolicLink", {"-o", "link.svg"}},
    InputAsOutputCase{"ThroughAHardLink", {"--solve", "--points", "twin.csv"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Standard input read from the par file is the par file too.
TEST(InputAsOutput, StandardInputIsKnownByItsFile)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("in.par"), TwoEffects);
    const ProcessRun run = RunShell(QStringLiteral("\"$0\" --par - -o in.par < in.par"), dir.path());
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_EQ(ContentsOf(dir.filePath("in.par")), TwoEffects);
}

// A stream that fails leaves every file as it was: the old files are kept
// until the streams are written.
TEST(AllOutputsOrNone, FailedStreamReplacesNoFile)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("in.par"), TwoEffects);
    WriteFile(dir.filePath("x.svg"), "OLD\n");
    for (const char* commandLine : {"\"$0\" --par in.par -o x.svg --solve > /dev/full",
                                    "\"$0\" --par in.par -o x.svg --points /dev/full",
                                    "\"$0\" -o x.svg --points - > /dev/full"}) {
        const ProcessRun run = RunShell(QLatin1String(commandLine), dir.path());
        EXPECT_EQ(run.exitCode, 1) << commandLine;
        EXPECT_TRUE(run.err.contains("No space left")) << run.err.toStdString();
        EXPECT_EQ(ContentsOf(dir.filePath("x.svg")), "OLD\n") << commandLine;
        EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"in.par", "x.svg"})) << commandLine;
    }
}

// A file size limit ends the write with EFBIG instead of killing the run:
// the temporaries go and the message says why.
TEST(AllOutputsOrNone, FileSizeLimitIsAWriteError)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("c.png"), "OLD\n");
    const ProcessRun run = RunShell(QStringLiteral("ulimit -f 100; exec \"$0\" -o c.png --size 6000"), dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("c.png: File too large")) << run.err.toStdString();
    EXPECT_EQ(ContentsOf(dir.filePath("c.png")), "OLD\n");
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"c.png"}));
}

// A signal that comes while the files are renamed waits until they are all
// in place, and then says so. Here the signal is pending throughout (as one
// deferred by the renames is), and arrives once the writer returns.
TEST(AllOutputsOrNone, SignalAfterTheRenamesSaysEveryOutputWasWritten)
{
    QTemporaryDir dir;
    const std::string chart = QFile::encodeName(dir.filePath("a.csv")).toStdString();
    const std::string said = QFile::encodeName(dir.filePath("said")).toStdString();
    WriteFile(dir.filePath("a.csv"), "OLD\n");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int err = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(err, STDERR_FILENO);
        RemoveTemporariesWhenInterrupted();
        sigset_t interrupt;
        sigemptyset(&interrupt);
        sigaddset(&interrupt, SIGINT);
        ::sigprocmask(SIG_BLOCK, &interrupt, nullptr);
        ::raise(SIGINT);
        const bool written = !WriteOutputs({{chart, "NEW\n"}});
        ::sigprocmask(SIG_UNBLOCK, &interrupt, nullptr);
        ::_exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_EQ(ContentsOf(dir.filePath("a.csv")), "NEW\n");
    EXPECT_TRUE(ContentsOf(dir.filePath("said")).contains("after every output was written"))
        << ContentsOf(dir.filePath("said")).toStdString();
}

// A failed --solve --json still gives a JSON consumer the report, with its
// error and without masses; the exit code says it failed.
TEST(SolveJson, FailureIsAReportToo)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("one.par"), "PSRJ J0000+0000\nPB 1.0\nA1 1.0\nECC 0.1\nOMDOT 1 1 0.1\n");
    const ProcessRun run = RunChart({"--par", "one.par", "--solve", "--json"}, dir.path());
    EXPECT_EQ(run.exitCode, 4) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject report = QJsonDocument::fromJson(run.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_TRUE(report["masses"].isNull());
    EXPECT_FALSE(report["error"].toString().isEmpty());
    EXPECT_EQ(report["pulsar"].toString(), "J0000+0000");
}

// Each refusal names its real cause.
struct CauseCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* cause;
};

class NamedCauseTest : public testing::TestWithParam<CauseCase> {};

TEST_P(NamedCauseTest, MessageSaysWhy)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("in.par"), TwoEffects);
    const ProcessRun run = RunChart(QStringList{"--par", "in.par"} + GetParam().arguments, dir.path());
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().cause)) << run.err.toStdString();
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"in.par"}));
}

INSTANTIATE_TEST_SUITE_P(Causes, NamedCauseTest, testing::Values(
    // /proc/version is there, but /proc takes no file to replace it with.
    CauseCase{"FileInAFolderThatTakesNoNewFile", {"-o", "/proc/version"}, 1, "its folder /proc takes no new file"},
    CauseCase{"RangeNarrowerThanTheTicks", {"-o", "c.svg", "--range", "1:1.0000005,1:2"}, 2,
              "at least 0.000001 solar masses"},
    CauseCase{"RangeUpsideDown", {"-o", "c.svg", "--range", "2:1,1:2"}, 2, "each minimum below its maximum"}),
    [](const auto& info) { return std::string(info.param.name); });

// User nobody in a shared sticky folder, asked to replace root's file beside
// their own: refused before anything is written or linked, with the reason,
// however often it is tried.
TEST(StickyFolder, AnotherUsersFileIsRefusedBeforeAnythingIsLinked)
{
    if (::geteuid() != 0 || ::access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "needs root to act as two users";
    QByteArray folder = QByteArrayLiteral("/tmp/orbelin-sticky-XXXXXX");
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    ASSERT_EQ(::chmod(folder.constData(), 01777), 0);
    const QString dir = QString::fromUtf8(folder);
    WriteFile(dir + "/shared.png", "root's chart\n");
    ASSERT_EQ(::chmod(QFile::encodeName(dir + "/shared.png").constData(), 0666), 0);
    WriteFile(dir + "/mine.csv", "notes\n");
    ASSERT_EQ(::chown(QFile::encodeName(dir + "/mine.csv").constData(), 65534, 65534), 0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const ProcessRun run = RunProgram(QStringLiteral("/usr/bin/setpriv"),
                                          {"--reuid=65534", "--regid=65534", "--clear-groups",
                                           QStringLiteral(ORBELIN_CHART), "--points", "mine.csv", "-o", "shared.png"},
                                          dir);
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("shared.png") && run.err.contains("another user")) << run.err.toStdString();
        EXPECT_EQ(NamesIn(dir), (std::set<std::string>{"mine.csv", "shared.png"}));
    }
    EXPECT_EQ(ContentsOf(dir + "/mine.csv"), "notes\n");
    EXPECT_EQ(ContentsOf(dir + "/shared.png"), "root's chart\n");
    QDir(dir).removeRecursively();
}

} // namespace
