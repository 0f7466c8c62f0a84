// The pulsar window's readout taken out of it: the saved report, the very
// text and JSON orbelin-chart --solve prints for the same file and the same
// choices, following the window's edits, written only where the user agreed
// to it; and the copied readout, plain text though its symbols are set as
// the chart sets them.
#include "app/error_report.h"
#include "app/pulsar/par_opening.h"
#include "app/pulsar/pulsar_window.h"
#include "app/pulsar/set_symbols.h"
#include "app/pulsar/symbol_readout.h"
#include "form_fixture.h"
#include "open_pulsar_windows.h"
#include "pulsar_window_test_case.h"
#include "save_dialog.h"
#include "table_typing.h"
#include "widget_test_main.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTableView>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <memory>

Q_DECLARE_METATYPE(RichLine)

namespace {

const QString MadeUpPar = QStringLiteral(ORBELIN_TEST_FIXTURES "/made_up.par");

QByteArray ContentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// What orbelin-chart prints on standard output for these arguments.
QByteArray ChartReport(const QStringList& arguments)
{
    QProcess chart;
    chart.start(QStringLiteral(ORBELIN_CHART), arguments);
    if (!chart.waitForFinished(60000))
        qFatal("orbelin-chart did not finish");
    return chart.readAllStandardOutput();
}

std::unique_ptr<PulsarWindow> WindowOf(const OpenedPulsar& opened)
{
    auto window = std::make_unique<PulsarWindow>(std::get<PulsarDocument>(opened));
    window->show();
    return window;
}

const PulsarExample& Example(const char* name)
{
    for (const PulsarExample& example : PulsarExamples())
        if (example.name == QLatin1String(name))
            return example;
    qFatal("no example %s", name);
}

// Types text into the value cell of a parameter, as a user does.
void TypeValue(PulsarWindow& window, const char* key, const QString& text)
{
    auto* table = window.findChild<QTableView*>(QStringLiteral("parameters"));
    QVERIFY(table);
    TypeInto(table, Cell(table, key, 1), text);
}

} // namespace

class ReadoutExportTest : public PulsarWindowTestCase {
    Q_OBJECT
private slots:
    void savedReportIsTheCommandLinesReport_data();
    void savedReportIsTheCommandLinesReport();
    void savedReportFollowsAnEdit();
    void dialogAsksAboutTheFileItWrites();
    void refusedReportSaysWhy();
    void readoutSetsSymbolsAndCopiesThemAsText();
    void pairTextSetsItsSymbols_data();
    void pairTextSetsItsSymbols();
};

void ReadoutExportTest::savedReportIsTheCommandLinesReport_data()
{
    QTest::addColumn<QString>("example"); // empty: the made-up file
    QTest::addColumn<QString>("pair"); // "KEY,KEY", or empty for the solver's choice
    QTest::addColumn<bool>("asObserved");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("file, text") << QString() << QString() << false << "r.txt" << QStringList{};
    QTest::newRow("file, JSON") << QString() << QString() << false << "r.json" << QStringList{"--json"};
    QTest::newRow("file, pair chosen") << QString() << "OMDOT,PBDOT" << false << "r.txt"
                                       << QStringList{"--masses-from", "OMDOT,PBDOT"};
    // The paper's name, the astrometry's kinematic terms and their absence.
    QTest::newRow("Hulse-Taylor, text") << "B1913+16" << QString() << false << "r.txt" << QStringList{};
    QTest::newRow("Hulse-Taylor as observed, JSON")
        << "B1913+16" << "GAMMA,PBDOT" << true << "r.json"
        << QStringList{"--json", "--no-kinematic-correction", "--masses-from", "GAMMA,PBDOT"};
    // The example's mass ratio from the second pulsar's orbit.
    QTest::newRow("Double Pulsar, JSON") << "J0737-3039A" << QString() << false << "r.json" << QStringList{"--json"};
}

void ReadoutExportTest::savedReportIsTheCommandLinesReport()
{
    QFETCH(QString, example);
    QFETCH(QString, pair);
    QFETCH(bool, asObserved);
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    auto window = WindowOf(example.isEmpty() ? OpenParFile(MadeUpPar) : OpenExample(Example(qPrintable(example))));
    if (!pair.isEmpty()) {
        const QStringList keys = pair.split(QLatin1Char(','));
        window->SetMassesFrom(KeyPair{keys[0].toStdString(), keys[1].toStdString()});
    }
    if (asObserved)
        window->findChild<QAction*>(QStringLiteral("compareAsObserved"))->trigger();
    QTemporaryDir dir;
    const QString path = dir.filePath(name);

    QVERIFY(window->SaveReport(path));

    const QStringList source = example.isEmpty() ? QStringList{"--par", MadeUpPar} : QStringList{"--example", example};
    const QByteArray expected = ChartReport(source + QStringList{"--solve"} + options);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(ContentsOf(path), expected);
    QVERIFY(reports.isEmpty());
}

// An edited value reaches the report as it would from a file holding it.
void ReadoutExportTest::savedReportFollowsAnEdit()
{
    auto window = WindowOf(OpenParFile(MadeUpPar));
    const QString separator = window->locale().decimalPoint();
    TypeValue(*window, "OMDOT", QStringLiteral("3,0").replace(QLatin1Char(','), separator));
    window->SetMassesFrom(KeyPair{"OMDOT", "GAMMA"});
    QTemporaryDir dir;
    QString par = QString::fromUtf8(ContentsOf(MadeUpPar));
    par.replace(QStringLiteral("2.98901 "), QStringLiteral("3.0     "));
    QFile edited(dir.filePath(QStringLiteral("edited.par")));
    QVERIFY(edited.open(QIODevice::WriteOnly) && edited.write(par.toUtf8()) > 0);
    edited.close();

    for (const char* name : {"r.txt", "r.json"}) {
        const QString path = dir.filePath(QLatin1String(name));
        QVERIFY(window->SaveReport(path));
        QStringList arguments{"--par", edited.fileName(), "--solve", "--masses-from", "OMDOT,GAMMA"};
        if (path.endsWith(QLatin1String(".json")))
            arguments << "--json";
        QCOMPARE(ContentsOf(path), ChartReport(arguments));
        QVERIFY(ContentsOf(path) != ChartReport({"--par", MadeUpPar, "--solve", "--masses-from", "OMDOT,GAMMA"}));
    }
}

// Typed without its extension, the name is asked about as the file it
// becomes: "notes" is saved as "notes.txt", and only when the user says so.
void ReadoutExportTest::dialogAsksAboutTheFileItWrites()
{
    auto window = WindowOf(OpenParFile(MadeUpPar));
    QTemporaryDir dir;
    QFile old(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old notes\n") == 10);
    old.close();

    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        const DialogAnswers met = SaveThroughTheDialog(*window, dir.filePath(QStringLiteral("notes")), answer);
        QVERIFY(met.dialogOpened);
        const QStringList& questions = met.questions;
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions[0].contains(dir.filePath(QStringLiteral("notes.txt"))), qPrintable(questions[0]));
    }
    QCOMPARE(ContentsOf(dir.filePath(QStringLiteral("notes.txt"))),
             ChartReport({"--par", MadeUpPar, "--solve"}));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("notes"))));
    QVERIFY(reports.isEmpty());
}

// A name that asks for no report format, and a folder that is not there:
// nothing written, and a message with the path and the reason.
void ReadoutExportTest::refusedReportSaysWhy()
{
    auto window = WindowOf(OpenParFile(MadeUpPar));
    QTemporaryDir dir;
    for (const QString& path : {dir.filePath(QStringLiteral("report.png")), dir.filePath(QStringLiteral("gone/r.txt"))}) {
        reports.clear();
        QVERIFY(!window->SaveReport(path));
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].contains(path), qPrintable(reports[0]));
    }
    QVERIFY2(reports[0].contains(Expected("Die Datei oder ihr Ordner existiert nicht.", "No such file or folder.")),
             qPrintable(reports[0]));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
}

// The Double Pulsar's readout names ω̇ (the pair) and Ṗb (a test and its
// kinematic terms): each is a picture in the widget, and Unicode again when
// the whole readout is copied.
void ReadoutExportTest::readoutSetsSymbolsAndCopiesThemAsText()
{
    auto window = WindowOf(OpenExample(Example("J0737-3039A")));
    auto* readout = window->findChild<SymbolReadout*>(QStringLiteral("readout"));
    QVERIFY(readout);
    QStringList pictures;
    for (QTextBlock block = readout->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures << it.fragment().charFormat().toImageFormat().name();
    // Each picture in its line's colour; named by what it sets.
    const auto pictured = [&pictures](const QString& name) {
        return std::any_of(pictures.begin(), pictures.end(), [&](const QString& p) { return p.startsWith(name); });
    };
    QVERIFY2(pictured(QStringLiteral("symbol:OMDOT")) && pictured(QStringLiteral("symbol:PBDOT"))
                 && pictured(QStringLiteral("power:\u221212")),
             qPrintable(pictures.join(QLatin1Char(' '))));
    QVERIFY(!readout->toPlainText().contains(QStringLiteral("ω̇")));

    const QString text = window->ReadoutText();
    QVERIFY(text.contains(QStringLiteral("ω̇")) && text.contains(QStringLiteral("Ṗb")));
    readout->selectAll();
    readout->copy();
    QCOMPARE(QApplication::clipboard()->text(), text);
}

// The "Masses from" box paints its plain items with the chart's runs.
void ReadoutExportTest::pairTextSetsItsSymbols_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<RichLine>("expected");
    const TextRun dot{TextRun::DotAbove, {}};
    RichLine advanceAndDecay, amplitudeLast, nothingToSet, solarMass;
    advanceAndDecay << QStringLiteral("ω") << dot << QStringLiteral(" und ") << QStringLiteral("P") << dot
                    << TextRun{TextRun::Index, QStringLiteral("b")};
    amplitudeLast << QStringLiteral("ς and ") << QStringLiteral("h") << TextRun{TextRun::Index, QStringLiteral("3")};
    nothingToSet << QStringLiteral("γ und s");
    solarMass << QStringLiteral("M") << TextRun{TextRun::SunIndex, {}};
    QTest::newRow("advance and decay") << QStringLiteral("ω̇ und Ṗb") << advanceAndDecay;
    QTest::newRow("amplitude last") << QStringLiteral("ς and h3") << amplitudeLast;
    QTest::newRow("nothing to set") << QStringLiteral("γ und s") << nothingToSet;
    // The parameter table's unit: the face has no Sun sign.
    QTest::newRow("solar mass") << QStringLiteral("M☉") << solarMass;
    // A power of ten beside a number: the face has no superscript minus.
    RichLine power;
    power << QStringLiteral("\u22121,5 × ") << QStringLiteral("10") << TextRun{TextRun::Exponent, QStringLiteral("\u221212")}
          << QStringLiteral(" s/s");
    QTest::newRow("power of ten") << QStringLiteral("\u22121,5 × 10⁻¹² s/s") << power;
}

void ReadoutExportTest::pairTextSetsItsSymbols()
{
    QFETCH(QString, text);
    QFETCH(RichLine, expected);
    QCOMPARE(WithSymbolsSet(text), expected);
}

ORBELIN_WIDGET_TEST_MAIN(ReadoutExportTest)
#include "readout_export_test.moc"
