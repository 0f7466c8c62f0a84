// What the window's saved reports and exports may do to the files around
// them: a FIFO or a device is refused without waiting for a reader, a
// write-protected file is replaced only when the user says so, the question
// names the file a link really leads to, another user's link in a shared
// folder is not followed, and the reasons are in the window's language.
#include "app/pulsar/par_opening.h"
#include "app/pulsar/pulsar_window.h"
#include "app/pulsar/save_paths.h"
#include "files/output_files.h"
#include "form_fixture.h"
#include "pulsar_window_test_case.h"
#include "save_dialog.h"
#include "widget_test_main.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString MadeUpPar = QStringLiteral(ORBELIN_TEST_FIXTURES "/made_up.par");

QByteArray ContentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
}

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

QStringList NamesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
}

std::unique_ptr<PulsarWindow> MadeUpWindow()
{
    auto window = std::make_unique<PulsarWindow>(std::get<PulsarDocument>(OpenParFile(MadeUpPar)));
    window->show();
    return window;
}

} // namespace

class SaveSafetyTest : public PulsarWindowTestCase {
    Q_OBJECT
private slots:
    void fifoIsRefusedBeforeTheQuestion();
    void deviceAndFolderAreRefused_data();
    void deviceAndFolderAreRefused();
    void writeProtectedFileIsReplacedOnlyOnYes();
    void questionNamesTheFileALinkLeadsTo();
    void anotherUsersLinkInASharedFolderIsNotFollowed();
    void systemReasonsInTheWindowsLanguage_data();
    void systemReasonsInTheWindowsLanguage();
    void signalDuringAWriteTakesTheTemporaryAlong_data();
    void signalDuringAWriteTakesTheTemporaryAlong();
};

// A named pipe is refused by what stat() says, before any question and
// without opening it. The test holds a reader open, so that a window that
// did open it would write into the pipe instead of waiting forever.
void SaveSafetyTest::fifoIsRefusedBeforeTheQuestion()
{
    auto window = MadeUpWindow();
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("notes.txt"));
    QCOMPARE(::mkfifo(Encoded(fifo).constData(), 0600), 0);
    const int reader = ::open(Encoded(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);

    const QStringList questions = SaveThroughTheDialog(*window, fifo, QMessageBox::Yes).questions;
    char byte;
    const ssize_t read = ::read(reader, &byte, 1);
    ::close(reader);
    QCOMPARE(read, ssize_t(0)); // nothing written into it
    QVERIFY2(questions.isEmpty(), qPrintable(questions.join('|')));
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains(fifo) && reports[0].contains(Expected("benannte Pipe", "named pipe")),
             qPrintable(reports[0]));
    struct stat st;
    QVERIFY(::lstat(Encoded(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    QCOMPARE(NamesIn(dir.path()), QStringList{QStringLiteral("notes.txt")});
}

void SaveSafetyTest::deviceAndFolderAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::addRow("a link to /dev/null") << "null.txt" << Expected("ein Gerät", "a device");
    QTest::addRow("a folder") << "folder.txt" << Expected("Das ist ein Ordner.", "It is a folder.");
}

void SaveSafetyTest::deviceAndFolderAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    auto window = MadeUpWindow();
    QTemporaryDir dir;
    QCOMPARE(::symlink("/dev/null", Encoded(dir.filePath(QStringLiteral("null.txt"))).constData()), 0);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
    const QString path = dir.filePath(name);
    QVERIFY(!window->SaveReport(path));
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains(path) && reports[0].contains(reason), qPrintable(reports[0]));
    QCOMPARE(NamesIn(dir.path()), (QStringList{QStringLiteral("folder.txt"), QStringLiteral("null.txt")}));
}

// The question names the mode; No keeps the file, Yes replaces it and the
// mode stays. Without the user's word the write refuses it.
void SaveSafetyTest::writeProtectedFileIsReplacedOnlyOnYes()
{
    auto window = MadeUpWindow();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    WriteFile(path, "old notes\n");
    QCOMPARE(::chmod(Encoded(path).constData(), 0444), 0);

    QVERIFY(!window->SaveReport(path));
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains(Expected("schreibgeschützt (Modus 0444)", "write-protected (mode 0444)")),
             qPrintable(reports[0]));
    reports.clear();

    const QStringList kept = SaveThroughTheDialog(*window, path, QMessageBox::No).questions;
    QCOMPARE(kept.size(), 1);
    QVERIFY2(kept[0].contains(path) && kept[0].contains(Expected("schreibgeschützt (Modus 0444)",
                                                                 "write-protected (mode 0444)")),
             qPrintable(kept[0]));
    QCOMPARE(ContentsOf(path), QByteArray("old notes\n"));

    QCOMPARE(SaveThroughTheDialog(*window, path, QMessageBox::Yes).questions.size(), 1);
    QVERIFY(ContentsOf(path).startsWith("PSR "));
    struct stat st;
    QVERIFY(::stat(Encoded(path).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0444));
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join('|')));
    QCOMPARE(NamesIn(dir.path()), QStringList{QStringLiteral("notes.txt")});
}

// "Replace?" is about the file that would be replaced: the link's target,
// which is what a Yes then writes; the link stays a link.
void SaveSafetyTest::questionNamesTheFileALinkLeadsTo()
{
    auto window = MadeUpWindow();
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    WriteFile(real, "old notes\n");
    QCOMPARE(::symlink("real.txt", Encoded(link).constData()), 0);

    const QStringList kept = SaveThroughTheDialog(*window, link, QMessageBox::No).questions;
    QCOMPARE(kept.size(), 1);
    QVERIFY2(kept[0].startsWith(real) && kept[0].contains(link), qPrintable(kept[0]));
    QCOMPARE(ContentsOf(real), QByteArray("old notes\n"));

    QCOMPARE(SaveThroughTheDialog(*window, link, QMessageBox::Yes).questions.size(), 1);
    QVERIFY(ContentsOf(real).startsWith("PSR "));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join('|')));
}

// In a sticky folder that anyone may write, a link another user planted is
// not followed (the kernel's fs.protected_symlinks rule), for root too: the
// file it leads to stays whole and the message names the link.
void SaveSafetyTest::anotherUsersLinkInASharedFolderIsNotFollowed()
{
    if (::geteuid() != 0)
        QSKIP("needs root to give the link to another user");
    auto window = MadeUpWindow();
    QTemporaryDir own;
    const QString precious = own.filePath(QStringLiteral("precious.txt"));
    WriteFile(precious, "notes\n");
    QByteArray shared = QByteArrayLiteral("/tmp/orbelin-shared-XXXXXX");
    QVERIFY(::mkdtemp(shared.data()));
    QCOMPARE(::chmod(shared.constData(), 01777), 0);
    const QString link = QString::fromUtf8(shared) + QStringLiteral("/chart.txt");
    QCOMPARE(::symlink(Encoded(precious).constData(), Encoded(link).constData()), 0);
    QCOMPARE(::lchown(Encoded(link).constData(), 4711, 4711), 0);

    const QStringList questions = SaveThroughTheDialog(*window, link, QMessageBox::Yes).questions;
    const QStringList left = NamesIn(QString::fromUtf8(shared));
    QDir(QString::fromUtf8(shared)).removeRecursively();
    QVERIFY2(questions.isEmpty(), qPrintable(questions.join('|')));
    QCOMPARE(ContentsOf(precious), QByteArray("notes\n"));
    QCOMPARE(left, QStringList{QStringLiteral("chart.txt")});
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains(Expected("Die symbolische Verknüpfung ", "The symbolic link ") + link),
             qPrintable(reports[0]));
}

void SaveSafetyTest::systemReasonsInTheWindowsLanguage_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::addRow("no such file") << ENOENT
                                  << Expected("Die Datei oder ihr Ordner existiert nicht.", "No such file or folder.");
    QTest::addRow("permission") << EACCES << Expected("Zugriff verweigert.", "Permission denied.");
    QTest::addRow("not permitted") << EPERM << Expected("Zugriff verweigert.", "Permission denied.");
    QTest::addRow("disk full") << ENOSPC << Expected("Der Datenträger ist voll.", "The disk is full.");
    QTest::addRow("quota") << EDQUOT << Expected("Der Datenträger ist voll.", "The disk is full.");
    QTest::addRow("read-only file system")
        << EROFS << Expected("Das Dateisystem ist schreibgeschützt.", "The file system is read-only.");
    QTest::addRow("a folder") << EISDIR << Expected("Das ist ein Ordner.", "It is a folder.");
    // Rarer ones keep the system's words.
    QTest::addRow("too large") << EFBIG << QString::fromLocal8Bit(std::strerror(EFBIG));
}

// The reasons a user meets most, in the window's words; and one met for
// real: a folder that is not there.
void SaveSafetyTest::systemReasonsInTheWindowsLanguage()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    QCOMPARE(SystemReason(error), reason);
    if (error != ENOENT)
        return;
    auto window = MadeUpWindow();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone/notes.txt"));
    QVERIFY(!window->SaveReport(path));
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains(path) && reports[0].endsWith(reason), qPrintable(reports[0]));
}

void SaveSafetyTest::signalDuringAWriteTakesTheTemporaryAlong_data()
{
    QTest::addColumn<int>("signal");
    for (const auto& [name, signal] : {std::pair{"TERM", SIGTERM}, {"INT", SIGINT}, {"HUP", SIGHUP}, {"QUIT", SIGQUIT},
                                       {"USR1", SIGUSR1}, {"ALRM", SIGALRM}})
        QTest::addRow("%s", name) << signal;
}

// The window's application handles the signals as orbelin-chart does: one
// that comes while a file is written removes the temporary, and the window
// then ends by that signal, as it would have unhandled; the old file stays
// whole. A copy of this test's process (whose application object is the
// window's) writes with the window's writer, held by the test's hook once
// the new file waits beside the old one, until the signal comes.
void SaveSafetyTest::signalDuringAWriteTakesTheTemporaryAlong()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.png"));
    WriteFile(path, "old chart\n");
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore); // SIGQUIT's default dumps one
        WritePolicy policy;
        policy.streams = false;
        policy.besideTheOld = [&ready] {
            const char byte = 1;
            (void)!::write(ready[1], &byte, 1);
            for (;;)
                ::pause();
        };
        WriteOutputs({{Encoded(path).toStdString(), "new chart\n"}}, policy);
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    const ssize_t waited = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    const QStringList beside = NamesIn(dir.path());
    ::kill(child, signal);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QCOMPARE(waited, ssize_t(1));
    // Beside the old file: the new one, and the old one kept to restore it.
    QCOMPARE(beside.filter(QRegularExpression(QStringLiteral("^\\.orbelin-"))).size(), 2);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == signal, qPrintable(QString::number(status)));
    QCOMPARE(ContentsOf(path), QByteArray("old chart\n"));
    QCOMPARE(NamesIn(dir.path()), QStringList{QStringLiteral("chart.png")});
}

ORBELIN_WIDGET_TEST_MAIN(SaveSafetyTest)
#include "save_safety_test.moc"
