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
#include <functional>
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
    // /proc/self/comm is there (and the writer's to write), but /proc/self
    // takes no file to replace it with.
    CauseCase{"FileInAFolderThatTakesNoNewFile", {"-o", "/proc/self/comm"}, 1, "its folder /proc/self takes no new file"},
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

// Two users besides root, by number: setpriv needs no account for them.
constexpr uid_t Planter = 4711;
constexpr uid_t Victim = 4712;

bool canActAsOthers() { return ::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) == 0; }

// orbelin-chart run as user (root as itself), in folder.
ProcessRun RunChartAs(uid_t user, const QStringList& arguments, const QString& folder)
{
    if (user == 0)
        return RunChart(arguments, folder);
    const QString id = QString::number(user);
    return RunProgram(QStringLiteral("/usr/bin/setpriv"),
                      QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", QStringLiteral(ORBELIN_CHART)}
                          + arguments,
                      folder);
}

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

// A folder of its own under /tmp with the given owner and mode, removed
// with everything in it at the end of the test.
struct SharedFolder {
    QString path;
    SharedFolder(uid_t owner, mode_t mode)
    {
        QByteArray name = QByteArrayLiteral("/tmp/orbelin-shared-XXXXXX");
        EXPECT_NE(::mkdtemp(name.data()), nullptr);
        path = QString::fromUtf8(name);
        EXPECT_EQ(::chown(name.constData(), owner, owner), 0);
        EXPECT_EQ(::chmod(name.constData(), mode), 0);
    }
    ~SharedFolder() { QDir(path).removeRecursively(); }
    QString filePath(const QString& name) const { return path + '/' + name; }
};

// A link planted in a shared folder leads to a file of the user who writes
// there. It is followed only where the kernel's fs.protected_symlinks
// follows one (whatever the machine's setting): outside a sticky folder that
// anyone may write, or when the link is the writer's or the folder owner's.
// Otherwise the run refuses before anything is written, naming the link.
struct PlantedLinkCase {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner, linkOwner, writer;
    bool followed;
};

class PlantedLinkTest : public testing::TestWithParam<PlantedLinkCase> {};

TEST_P(PlantedLinkTest, FollowedOnlyWhereTheKernelWouldFollowIt)
{
    if (!canActAsOthers())
        GTEST_SKIP() << "needs root and setpriv to act as two users";
    const PlantedLinkCase& c = GetParam();
    for (const char* option : {"-o", "--points"}) {
        SharedFolder own(c.writer, 0755);
        SharedFolder shared(c.folderOwner, c.folderMode);
        const QString precious = own.filePath("precious.txt");
        WriteFile(precious, "the writer's own notes\n");
        ASSERT_EQ(::chown(Encoded(precious).constData(), c.writer, c.writer), 0);
        const QString link = shared.filePath("chart.svg");
        ASSERT_EQ(::symlink(Encoded(precious).constData(), Encoded(link).constData()), 0);
        ASSERT_EQ(::lchown(Encoded(link).constData(), c.linkOwner, c.linkOwner), 0);

        const ProcessRun run = RunChartAs(c.writer, {option, link}, shared.path);
        if (c.followed) {
            EXPECT_EQ(run.exitCode, 0) << option << ": " << run.err.toStdString();
            EXPECT_NE(ContentsOf(precious), "the writer's own notes\n") << option;
        } else {
            EXPECT_EQ(run.exitCode, 1) << option;
            EXPECT_TRUE(run.err.contains("symbolic link " + Encoded(link) + " belongs to another user"))
                << run.err.toStdString();
            EXPECT_EQ(ContentsOf(precious), "the writer's own notes\n") << option;
        }
        EXPECT_EQ(NamesIn(shared.path), (std::set<std::string>{"chart.svg"}));
        EXPECT_EQ(NamesIn(own.path), (std::set<std::string>{"precious.txt"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Links, PlantedLinkTest, testing::Values(
    PlantedLinkCase{"AnotherUsersLinkForAUser", 01777, 0, Planter, Victim, false},
    PlantedLinkCase{"AnotherUsersLinkForRoot", 01777, 0, Planter, 0, false},
    PlantedLinkCase{"AnotherUsersLinkInTheirOwnSharedFolder", 01777, Planter, Planter, Victim, true},
    PlantedLinkCase{"TheWritersOwnLink", 01777, 0, Victim, Victim, true},
    PlantedLinkCase{"TheFolderOwnersLink", 01777, 0, 0, Victim, true},
    PlantedLinkCase{"SharedFolderWithoutTheStickyBit", 0777, 0, Planter, Victim, true},
    PlantedLinkCase{"StickyFolderOnlyItsOwnerWrites", 01755, Planter, Victim, Planter, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A link to a link: each one in the shared folder is judged, the last too.
TEST(PlantedLink, EveryLinkOfAChainIsJudged)
{
    if (!canActAsOthers())
        GTEST_SKIP() << "needs root and setpriv to act as two users";
    SharedFolder own(Victim, 0755);
    SharedFolder shared(0, 01777);
    WriteFile(own.filePath("precious.txt"), "notes\n");
    ASSERT_EQ(::symlink(Encoded(own.filePath("precious.txt")).constData(), Encoded(shared.filePath("hop")).constData()), 0);
    ASSERT_EQ(::lchown(Encoded(shared.filePath("hop")).constData(), Planter, Planter), 0);
    ASSERT_EQ(::symlink("hop", Encoded(shared.filePath("chart.csv")).constData()), 0);
    ASSERT_EQ(::lchown(Encoded(shared.filePath("chart.csv")).constData(), Victim, Victim), 0);
    const ProcessRun run = RunChartAs(Victim, {"--points", "chart.csv"}, shared.path);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("symbolic link ./hop belongs to another user")) << run.err.toStdString();
    EXPECT_EQ(ContentsOf(own.filePath("precious.txt")), "notes\n");
}

// A file whose mode bits forbid the writer to write it is refused as the
// shell's ">" refuses it: the owner's 0444, or root's 0644 in another user's
// folder. Root, whom the shell lets overwrite anything, is held to a mode
// that lets no one write (0444) too. A link names the file it leads to.
struct ReadOnlyCase {
    const char* name;
    uid_t fileOwner;
    gid_t fileGroup;
    uid_t writer;
    mode_t mode;
    bool throughALink;
    bool refused;
};

class ReadOnlyTest : public testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyTest, RefusedByTheModeBits)
{
    const ReadOnlyCase& c = GetParam();
    if (c.writer != 0 && !canActAsOthers())
        GTEST_SKIP() << "needs root and setpriv to act as another user";
    SharedFolder folder(c.writer, 0755);
    const QString file = folder.filePath("old.csv");
    WriteFile(file, "OLD\n");
    ASSERT_EQ(::chown(Encoded(file).constData(), c.fileOwner, c.fileGroup), 0);
    ASSERT_EQ(::chmod(Encoded(file).constData(), c.mode), 0);
    QString named = QStringLiteral("old.csv");
    if (c.throughALink) {
        ASSERT_EQ(::symlink("old.csv", Encoded(folder.filePath("link.csv")).constData()), 0);
        named = QStringLiteral("link.csv");
    }
    const ProcessRun run = RunChartAs(c.writer, {"--points", named, "-o", "new.svg"}, folder.path);
    struct stat after;
    ASSERT_EQ(::stat(Encoded(file).constData(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
    if (c.refused) {
        EXPECT_EQ(run.exitCode, 1);
        const QByteArray mode = "(mode " + QByteArray::fromStdString(OctalMode(c.mode)) + ")";
        EXPECT_TRUE(run.err.contains("cannot write " + named.toUtf8() + ": ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains((c.throughALink ? "old.csv" : "it") + QByteArray(" is write-protected ") + mode))
            << run.err.toStdString();
        EXPECT_EQ(ContentsOf(file), "OLD\n");
        EXPECT_FALSE(NamesIn(folder.path).contains("new.svg"));
    } else {
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(ContentsOf(file).startsWith("curve,index"));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlyTest, testing::Values(
    ReadOnlyCase{"OwnReadOnlyFile", Victim, Victim, Victim, 0444, false, true},
    ReadOnlyCase{"OwnReadOnlyFileThroughALink", Victim, Victim, Victim, 0444, true, true},
    ReadOnlyCase{"OwnFileWithoutTheOwnersWriteBit", Victim, Victim, Victim, 0464, false, true},
    ReadOnlyCase{"RootsFileInTheWritersFolder", 0, 0, Victim, 0644, false, true},
    ReadOnlyCase{"GroupMayNotWriteThoughOthersMay", Planter, Victim, Victim, 0646, false, true},
    ReadOnlyCase{"ReadOnlyForRootToo", 0, 0, 0, 0444, false, true},
    ReadOnlyCase{"OwnWritableFile", Victim, Victim, Victim, 0600, false, false},
    ReadOnlyCase{"GroupMayWrite", Planter, Victim, Victim, 0464, false, false},
    ReadOnlyCase{"AnotherUsersFileWritableByAll", Planter, Planter, Victim, 0666, false, false},
    ReadOnlyCase{"RootWritesAFileOnlyItsOwnerMayWrite", Victim, Victim, 0, 0644, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With standard output closed (>&-) the run says so, whatever it was to
// write there, and replaces no file.
TEST(StandardStreams, ClosedStandardOutputIsNamed)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("in.par"), TwoEffects);
    WriteFile(dir.filePath("x.svg"), "OLD\n");
    for (const char* commandLine : {"\"$0\" --solve >&-", "\"$0\" --help >&-", "\"$0\" --points - >&-",
                                    "\"$0\" --par in.par --solve -o x.svg >&-",
                                    "\"$0\" --par in.par --solve --json 2>&1 >&-"}) {
        const ProcessRun run = RunShell(QLatin1String(commandLine), dir.path());
        EXPECT_EQ(run.exitCode, 1) << commandLine;
        EXPECT_TRUE(run.err.contains("standard output is closed") || run.out.contains("standard output is closed"))
            << commandLine << ": " << run.err.toStdString();
        EXPECT_EQ(ContentsOf(dir.filePath("x.svg")), "OLD\n") << commandLine;
        EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"in.par", "x.svg"})) << commandLine;
    }
}

} // namespace
