// The window's commands as a user gives them: Start, digit changes, resets,
// the Clipboard command, Ende, and the floating-point faults they can hit.
// The expected field texts are written with a decimal comma; the test is run
// under a German and an English locale and told which separator and which
// language to expect.
#include "app/error_report.h"
#include "form_fixture.h"
#include "physics/floating_point_fault.h"
#include "physics/classic/relations.h"
#include "render/classic/chart_pictures.h"
#include "render/chart_geometry.h"
#include "render/classic/chart_panel.h"
#include "widget_test_main.h"

#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>

#include <cfenv>
#include <cfloat>
#include <functional>

namespace {

const QStringList PeriodSpinners = T_SPINNERS, EccentricitySpinners = E_SPINNERS,
                  AdvanceSpinners = ADVANCE_SPINNERS, GammaSpinners = GAMMA_SPINNERS,
                  DecaySpinners = DECAY_SPINNERS;

// A field text written with a comma, in the separator in effect.
QString Field(const char* withComma)
{
    return QString::fromLatin1(withComma).replace(QLatin1Char(','), ExpectedSeparator());
}

using colour::Blue, colour::Green, colour::Red;

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT
    FormFixture f;
private slots:
    void init() { f.SetUp(); }
    void cleanup() { f.TearDown(); }

    void startFillsEveryFieldAndDrawsTheChart();
    void chartSurvivesRepaints();
    void keysPressTheFocusedButton();
    void digitChangesRedrawOncePerChange();
    void resets_data();
    void resets();
    void fieldTexts_data();
    void fieldTexts();
    void typedTextIsNeverRead();
    void stepKeysInAFieldActAsItsSpinners_data();
    void stepKeysInAFieldActAsItsSpinners();
    void separatorFollowsLocaleChange();
    void faultWithPeriodZero();
    void faultWithEccentricityZero();
    void faultReportStopsAHeldArrow();
    void contextMenuOfAValueFieldSpeaksTheWindowsLanguage();
    void faultMessagesNameTheirKind_data();
    void faultMessagesNameTheirKind();
    void clipboardCapturesThePanelAsShown();
    void clipboardFailureIsReported();
    void clipboardHoldsTheImage();
    void endeClosesTheWindow();
};

void CommandsTest::startFillsEveryFieldAndDrawsTheChart()
{
    for (const char* e : {"Edit1", "Edit2", "Edit4", "Edit5", "Edit6"})
        QVERIFY2(f.Text(e).isEmpty(), e);
    QCOMPARE(f.form->PlotBitmap(), GridPicture());

    f.Press("Button1");
    QCOMPARE(f.Text("Edit1"), Field("7,752"));
    QCOMPARE(f.Text("Edit2"), Field("0,6171"));
    QCOMPARE(f.Text("Edit4"), Field("5,000"));
    QCOMPARE(f.Text("Edit5"), Field("5,000"));
    QCOMPARE(f.Text("Edit6"), Field("-5,000"));
    QCOMPARE(f.copies->size(), 1);
    QCOMPARE(f.Surface()->Shown(), f.form->PlotBitmap());
    const QImage first = f.form->PlotBitmap();
    QVERIFY(CountColour(first, Blue) > 500);
    QVERIFY(CountColour(first, Red) > 500);
    QVERIFY(CountColour(first, Green) > 500);

    // The panel on screen: the frame picture with the chart over its chart area.
    const QImage panel = f.ChartPanelOnScreen();
    QCOMPARE(panel.copy(40, 5, chart::PlotSize, chart::PlotSize), first);
    QImage outside = panel;
    QImage frame = FramePicture(ExpectedLanguage()).convertToFormat(QImage::Format_RGB32);
    for (QImage* img : {&outside, &frame})
        for (int y = 5; y < 560; ++y)
            for (int x = 40; x < 595; ++x)
                img->setPixel(x, y, 0);
    QCOMPARE(outside, frame);

    // A second Start draws the same chart; fields already showing their text
    // are not written again.
    QSignalSpy edited(f.Get<ValueField>("Edit1"), &QLineEdit::textChanged);
    f.Press("Button1");
    QCOMPARE(f.copies->size(), 2);
    QCOMPARE(f.form->PlotBitmap(), first);
    QCOMPARE(edited.size(), 0);
    QVERIFY(f.reports.isEmpty());
}

// The plot surface keeps its last copy: a window that was hidden (minimised,
// covered) and shown again still shows the chart, not the empty grid.
void CommandsTest::chartSurvivesRepaints()
{
    f.Press("Button1");
    const QImage chart = f.form->PlotBitmap();
    f.form->hide();
    QCoreApplication::processEvents();
    f.form->show();
    f.Get("Panel1")->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(f.ChartPanelOnScreen().copy(40, 5, chart::PlotSize, chart::PlotSize), chart);
    QCOMPARE(f.copies->size(), 1); // shown again without a redraw
}

// Enter and Space press the focused button; Escape runs nothing.
void CommandsTest::keysPressTheFocusedButton()
{
    auto* start = f.Get<QPushButton>("Button1");
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(f.copies->size(), 1);
    QTest::keyClick(start, Qt::Key_Space);
    QCOMPARE(f.copies->size(), 2);
    QTest::keyClick(start, Qt::Key_Escape);
    QCOMPARE(f.copies->size(), 2);
    auto* reset = f.Get<QPushButton>("Button10");
    reset->setFocus();
    QTest::keyClick(reset, Qt::Key_Enter);
    QCOMPARE(f.copies->size(), 3);
    QCOMPARE(f.Text("Edit6"), Field("-2,423"));
    // Enter on the keypad presses it too.
    QTest::keyClick(reset, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.copies->size(), 4);
}

void CommandsTest::digitChangesRedrawOncePerChange()
{
    f.Arrow("UpDown2", true); // omega dot 5.000 -> 5.100
    QCOMPARE(f.copies->size(), 1);
    QCOMPARE(f.Text("Edit4"), Field("5,100"));
    QCOMPARE(f.Text("Edit6"), Field("-5,000")); // the redraw reads every quantity

    f.Arrow("UpDown3", false); // at 0: no step, no redraw
    f.Arrow("UpDown13", true); // 7 -> 8
    f.Arrow("UpDown13", true); // 8 -> 9
    f.Arrow("UpDown13", true); // at 9: nothing
    QCOMPARE(f.copies->size(), 3);
    QCOMPARE(f.Text("Edit1"), Field("9,752"));
    QCOMPARE(f.Digits(T_SPINNERS), (QList<int>{9, 7, 5, 2}));
    QVERIFY(f.reports.isEmpty());
}

void CommandsTest::resets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("spinners");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("measured");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addRow("T") << "Button6" << PeriodSpinners << QList<int>{8, 1, 0, 3} << QList<int>{7, 7, 5, 2} << "Edit1" << "7,752";
    QTest::addRow("e") << "Button7" << EccentricitySpinners << QList<int>{5, 0, 0, 9} << QList<int>{6, 1, 7, 1} << "Edit2" << "0,6171";
    QTest::addRow("omega dot") << "Button9" << AdvanceSpinners << QList<int>{5, 0, 0, 0} << QList<int>{4, 2, 2, 7} << "Edit4" << "4,227";
    QTest::addRow("gamma") << "Button8" << GammaSpinners << QList<int>{5, 0, 0, 0} << QList<int>{4, 2, 9, 9} << "Edit5" << "4,299";
    QTest::addRow("decay") << "Button10" << DecaySpinners << QList<int>{5, 0, 0, 0} << QList<int>{2, 4, 2, 3} << "Edit6" << "-2,423";
    QTest::addRow("T already measured") << "Button6" << PeriodSpinners << QList<int>{7, 7, 5, 2} << QList<int>{7, 7, 5, 2} << "Edit1" << "7,752";
    QTest::addRow("omega dot already measured") << "Button9" << AdvanceSpinners << QList<int>{4, 2, 2, 7} << QList<int>{4, 2, 2, 7} << "Edit4" << "4,227";
}

void CommandsTest::resets()
{
    QFETCH(QString, button);
    QFETCH(QStringList, spinners);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, measured);
    QFETCH(QString, field);
    QFETCH(QString, text);

    QList<DigitSpinner*> s;
    QList<QSignalSpy*> spies;
    for (int i = 0; i < 4; ++i) {
        s << f.Get<DigitSpinner>(spinners[i].toLatin1().constData());
        s[i]->setPosition(before[i]);
        spies << new QSignalSpy(s[i], &DigitSpinner::clicked);
    }
    f.Press(button.toLatin1().constData());
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(s[i]->position(), measured[i]);
        QCOMPARE(spies[i]->size(), 0); // a reset sets digits without spinner clicks
    }
    qDeleteAll(spies);
    QCOMPARE(f.copies->size(), 1); // exactly one redraw, also when nothing changed
    QCOMPARE(f.Text(field.toLatin1().constData()), Field(text.toLatin1().constData()));
    for (const char* e : {"Edit1", "Edit2", "Edit4", "Edit5", "Edit6"})
        QVERIFY2(!f.Text(e).isEmpty(), e);
    QVERIFY(f.reports.isEmpty());
}

void CommandsTest::fieldTexts_data()
{
    QTest::addColumn<QStringList>("spinners");
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addRow("decay zero has no sign") << DecaySpinners << QList<int>{0, 0, 0, 0} << "Edit6" << "0,000";
    QTest::addRow("decay largest") << DecaySpinners << QList<int>{9, 9, 9, 9} << "Edit6" << "-9,999";
    QTest::addRow("decay smallest") << DecaySpinners << QList<int>{0, 0, 0, 1} << "Edit6" << "-0,001";
    QTest::addRow("e largest") << EccentricitySpinners << QList<int>{9, 9, 9, 9} << "Edit2" << "0,9999";
    QTest::addRow("e smallest") << EccentricitySpinners << QList<int>{0, 0, 0, 1} << "Edit2" << "0,0001";
    QTest::addRow("gamma smallest") << GammaSpinners << QList<int>{0, 0, 0, 1} << "Edit5" << "0,001";
    QTest::addRow("gamma zero") << GammaSpinners << QList<int>{0, 0, 0, 0} << "Edit5" << "0,000";
}

void CommandsTest::fieldTexts()
{
    QFETCH(QStringList, spinners);
    QFETCH(QList<int>, digits);
    QFETCH(QString, field);
    QFETCH(QString, text);
    for (int i = 0; i < 4; ++i)
        f.Get<DigitSpinner>(spinners[i].toLatin1().constData())->setPosition(digits[i]);
    f.Press("Button1");
    QVERIFY2(f.reports.isEmpty(), qPrintable(f.reports.join(QLatin1Char(' '))));
    QCOMPARE(f.Text(field.toLatin1().constData()), Field(text.toLatin1().constData()));
}

void CommandsTest::typedTextIsNeverRead()
{
    f.Press("Button1");
    const QImage untouched = f.form->PlotBitmap();
    auto* edit1 = f.Get<ValueField>("Edit1");
    edit1->setFocus();
    edit1->selectAll();
    QTest::keyClicks(edit1, QStringLiteral("1,234"));
    QCOMPARE(edit1->text(), QStringLiteral("1,234"));
    f.Press("Button1");
    QCOMPARE(edit1->text(), Field("7,752"));
    QCOMPARE(f.form->PlotBitmap(), untouched);
}

// In a focused value field Up and Down step the quantity's last digit, Page
// Up and Page Down its first: the same step as a click on that spinner's
// arrow, with the same ends, the same redraw and the same fault report. The
// key goes first, then the click from the same digits, and everything they
// leave behind must agree.
void CommandsTest::stepKeysInAFieldActAsItsSpinners_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QStringList>("spinners");
    QTest::addColumn<QList<int>>("start");
    QTest::addColumn<QString>("spinner");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<QString>("text"); // with a comma; empty: no redraw
    using L = QList<int>;
    QTest::addRow("T: Up, last digit") << "Edit1" << int(Qt::Key_Up) << false << PeriodSpinners << L{7, 7, 5, 2} << "UpDown16" << true << L{7, 7, 5, 3} << "7,753";
    QTest::addRow("T: Down, last digit") << "Edit1" << int(Qt::Key_Down) << false << PeriodSpinners << L{7, 7, 5, 2} << "UpDown16" << false << L{7, 7, 5, 1} << "7,751";
    QTest::addRow("T: keypad Up") << "Edit1" << int(Qt::Key_Up) << true << PeriodSpinners << L{7, 7, 5, 2} << "UpDown16" << true << L{7, 7, 5, 3} << "7,753";
    QTest::addRow("e: Page Up, first digit") << "Edit2" << int(Qt::Key_PageUp) << false << EccentricitySpinners << L{6, 1, 7, 1} << "UpDown17" << true << L{7, 1, 7, 1} << "0,7171";
    QTest::addRow("omega dot: Page Down, first digit") << "Edit4" << int(Qt::Key_PageDown) << false << AdvanceSpinners << L{5, 0, 0, 0} << "UpDown1" << false << L{4, 0, 0, 0} << "4,000";
    QTest::addRow("gamma: Up against the top") << "Edit5" << int(Qt::Key_Up) << false << GammaSpinners << L{4, 2, 9, 9} << "UpDown8" << true << L{4, 2, 9, 9} << "";
    QTest::addRow("decay: Down against the bottom") << "Edit6" << int(Qt::Key_Down) << false << DecaySpinners << L{5, 0, 0, 0} << "UpDown12" << false << L{5, 0, 0, 0} << "";
    QTest::addRow("decay: Page Up against the top") << "Edit6" << int(Qt::Key_PageUp) << false << DecaySpinners << L{9, 9, 9, 9} << "UpDown9" << true << L{9, 9, 9, 9} << "";
    QTest::addRow("decay: Page Down, shown negated") << "Edit6" << int(Qt::Key_PageDown) << false << DecaySpinners << L{2, 4, 2, 3} << "UpDown9" << false << L{1, 4, 2, 3} << "-1,423";
    // The last step to e = 0 faults in the redraw; the field still shows it.
    QTest::addRow("e: Page Down to zero, reported") << "Edit2" << int(Qt::Key_PageDown) << false << EccentricitySpinners << L{1, 0, 0, 0} << "UpDown17" << false << L{0, 0, 0, 0} << "0,0000";
}

void CommandsTest::stepKeysInAFieldActAsItsSpinners()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QStringList, spinners);
    QFETCH(QList<int>, start);
    QFETCH(QString, spinner);
    QFETCH(bool, up);
    QFETCH(QList<int>, expected);
    QFETCH(QString, text);

    f.Press("Button1"); // every field shows its text
    auto* edit = f.Get<ValueField>(qPrintable(field));
    struct Outcome {
        QList<int> digits;
        qsizetype redraws;
        QString text;
        QImage plot;
        QStringList reports;
    };
    auto step = [&](const std::function<void()>& act) {
        for (int i = 0; i < 4; ++i)
            f.Get<DigitSpinner>(qPrintable(spinners[i]))->setPosition(start[i]);
        edit->SetText(QStringLiteral("x")); // so an unchanged field shows
        const qsizetype redraws = f.copies->size();
        f.reports.clear();
        act();
        QList<int> digits;
        for (const QString& s : spinners)
            digits << f.Get<DigitSpinner>(qPrintable(s))->position();
        return Outcome{digits, f.copies->size() - redraws, edit->text(), f.form->PlotBitmap(), f.reports};
    };

    edit->setFocus();
    const Outcome byKey = step([&] {
        QTest::keyClick(edit, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    });
    QCOMPARE(byKey.digits, expected);
    QCOMPARE(byKey.text, text.isEmpty() ? QStringLiteral("x") : Field(qPrintable(text)));
    // A redraw that faulted copies nothing onto the screen.
    const bool faults = expected == QList<int>{0, 0, 0, 0};
    QCOMPARE(byKey.redraws, qsizetype(text.isEmpty() || faults ? 0 : 1));
    QCOMPARE(byKey.reports.size(), qsizetype(faults ? 1 : 0));
    QVERIFY(edit->hasFocus());

    const Outcome byClick = step([&] { f.Arrow(qPrintable(spinner), up); });
    QCOMPARE(byClick.digits, byKey.digits);
    QCOMPARE(byClick.redraws, byKey.redraws);
    QCOMPARE(byClick.text, byKey.text);
    QCOMPARE(byClick.plot, byKey.plot);
    QCOMPARE(byClick.reports, byKey.reports);
}

void CommandsTest::separatorFollowsLocaleChange()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(f.form.get(), &change);
    f.Press("Button1");
    QCOMPARE(f.Text("Edit1"), QStringLiteral("7,752"));

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::sendEvent(f.form.get(), &change);
    f.Press("Button1");
    QCOMPARE(f.Text("Edit2"), QStringLiteral("0.6171"));
    QLocale::setDefault(before);
}

// T = 0: the fault comes while the blue line is traced. The three quantities
// read before it show their new texts, the screen keeps the last chart.
void CommandsTest::faultWithPeriodZero()
{
    f.Press("Button1");
    const QImage shown = f.ChartPanelOnScreen();
    f.SetDigits(T_SPINNERS, {0, 0, 0, 1});
    f.SetDigits(ADVANCE_SPINNERS, {4, 0, 0, 0});
    f.SetDigits(GAMMA_SPINNERS, {4, 0, 0, 0});
    f.SetDigits(DECAY_SPINNERS, {4, 0, 0, 0});
    const int copies = f.copies->size();

    f.Arrow("UpDown16", false); // T 0.001 -> 0.000
    QCOMPARE(f.reports, QStringList{Expected("Gleitkommadivision durch Null.", "Floating-point division by zero.")});
    QCOMPARE(f.Text("Edit4"), Field("4,000"));
    QCOMPARE(f.Text("Edit1"), Field("0,000"));
    QCOMPARE(f.Text("Edit2"), Field("0,6171"));
    QCOMPARE(f.Text("Edit5"), Field("5,000"));
    QCOMPARE(f.Text("Edit6"), Field("-5,000"));
    QCOMPARE(f.form->PlotBitmap(), GridPicture());
    QCOMPARE(f.copies->size(), copies);
    QCOMPARE(f.ChartPanelOnScreen(), shown);
    QCOMPARE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0); // nothing pending

    // Every further redraw faults again, once per command.
    f.Press("Button1");
    f.Arrow("UpDown1", true);
    QCOMPARE(f.reports.size(), 3);
    QCOMPARE(f.Text("Edit4"), Field("5,000"));

    // Once T is back, everything works.
    f.Press("Button6");
    QCOMPARE(f.reports.size(), 3);
    QCOMPARE(f.copies->size(), copies + 1);
    QCOMPARE(f.Text("Edit1"), Field("7,752"));
    QCOMPARE(f.Text("Edit6"), Field("-4,000"));
    QCOMPARE(f.Surface()->Shown(), f.form->PlotBitmap());
    QVERIFY(CountColour(f.form->PlotBitmap(), Green) > 0);
}

// e = 0 with T > 0: the blue line is drawn, the fault comes with the red
// curve; the reset of e then stands even though its redraw faulted before.
void CommandsTest::faultWithEccentricityZero()
{
    f.SetDigits(ADVANCE_SPINNERS, {1, 0, 0, 0}); // keeps the blue line inside the chart
    f.Press("Button1");
    const QImage shown = f.ChartPanelOnScreen();
    f.SetDigits(E_SPINNERS, {0, 0, 0, 0});
    f.SetDigits(GAMMA_SPINNERS, {3, 0, 0, 0});
    f.SetDigits(DECAY_SPINNERS, {3, 0, 0, 0});

    f.Press("Button1");
    QCOMPARE(f.reports.size(), 1);
    QCOMPARE(f.reports[0], Expected("Gleitkommadivision durch Null.", "Floating-point division by zero.")); // gamma / 0
    QCOMPARE(f.Text("Edit2"), Field("0,0000"));
    QCOMPARE(f.Text("Edit5"), Field("3,000"));
    QCOMPARE(f.Text("Edit6"), Field("-5,000"));
    const QImage partial = f.form->PlotBitmap();
    QVERIFY(CountColour(partial, Blue) > 100);
    QCOMPARE(CountColour(partial, Red), 0);
    QCOMPARE(CountColour(partial, Green), 0);
    QCOMPARE(f.ChartPanelOnScreen(), shown);
    QCOMPARE(f.copies->size(), 1);

    f.Press("Button7");
    QCOMPARE(f.reports.size(), 1);
    QCOMPARE(f.Text("Edit2"), Field("0,6171"));
    QCOMPARE(f.Text("Edit6"), Field("-3,000"));
    QCOMPARE(f.copies->size(), 2);
}

// Holding an arrow whose every step faults: the report takes the mouse, the
// repeat stops after the first step and reports once.
// The report is modal, like the real one: it takes the mouse from the held
// arrow, whose release then never reaches the spinner.
void CommandsTest::faultReportStopsAHeldArrow()
{
    SetErrorReporter([this](const QString& message) {
        f.reports << message;
        QDialog report(f.form.get());
        report.setModal(true);
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
    });
    f.SetDigits(E_SPINNERS, {0, 0, 0, 0});
    f.SetDigits(GAMMA_SPINNERS, {5, 0, 0, 0});
    auto* spinner = f.Get<DigitSpinner>("UpDown8");
    QTest::mousePress(spinner, Qt::LeftButton, {}, QPoint(8, 5));
    QTest::qWait(1000);
    QCOMPARE(spinner->position(), 1);
    QCOMPARE(f.reports.size(), 1);
    QTest::mouseRelease(spinner, Qt::LeftButton, {}, QPoint(8, 5));
    QCOMPARE(spinner->position(), 1);
}

// The capture equals the chart panel as it shows on the screen, in each
// state the surface can be in.
void CommandsTest::clipboardCapturesThePanelAsShown()
{
    QList<QImage> placed;
    f.form->SetClipboardSink([&](const QImage& i) { placed << i; });

    f.Press("Button5");                          // before any redraw: the frame picture
    f.Press("Button4");
    QCOMPARE(placed.size(), 1);
    QCOMPARE(placed[0].convertToFormat(QImage::Format_RGB32),
             FramePicture(ExpectedLanguage()).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(placed[0].convertToFormat(QImage::Format_RGB32), f.ChartPanelOnScreen());

    f.Press("Button1");                           // a complete chart
    f.Press("Button4");
    QCOMPARE(placed[1].convertToFormat(QImage::Format_RGB32), f.ChartPanelOnScreen());
    QCOMPARE(placed[1].copy(40, 5, chart::PlotSize, chart::PlotSize).convertToFormat(QImage::Format_RGB32),
             f.form->PlotBitmap().convertToFormat(QImage::Format_RGB32));
    f.Press("Button4");                           // unchanged: identical
    QCOMPARE(placed[2], placed[1]);

    f.SetDigits(E_SPINNERS, {0, 0, 0, 0});        // a faulted redraw: the earlier chart
    f.Press("Button1");
    f.Press("Button4");
    QCOMPARE(placed[3], placed[1]);
    QCOMPARE(f.form->ExportBitmap(), placed[3]);
}

void CommandsTest::clipboardFailureIsReported()
{
    f.form->SetClipboardSink([](const QImage&) { throw ClipboardError(); });
    f.Press("Button1");
    f.Press("Button4");
    QCOMPARE(f.reports, QStringList{Expected("Die Zwischenablage kann nicht geöffnet werden.",
                                             "The clipboard cannot be opened.")});
    QCOMPARE(f.form->ExportBitmap().copy(40, 5, chart::PlotSize, chart::PlotSize).convertToFormat(QImage::Format_RGB32),
             f.form->PlotBitmap().convertToFormat(QImage::Format_RGB32));
    f.Press("Button1"); // the program goes on
    QCOMPARE(f.reports.size(), 1);
    QCOMPARE(f.copies->size(), 2);
}

void CommandsTest::clipboardHoldsTheImage()
{
    f.Press("Button1");
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    f.Press("Button4");
    QVERIFY(f.reports.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             f.ChartPanelOnScreen());
}

// Qt's own texts follow the window: German only in a German window.
void CommandsTest::contextMenuOfAValueFieldSpeaksTheWindowsLanguage()
{
    std::unique_ptr<QMenu> menu(f.Get<QLineEdit>("Edit1")->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0); // without the shortcut
    QVERIFY2(texts.contains(Expected("&Rückgängig", "&Undo")), qPrintable(texts.join(u' ')));
    QVERIFY2(texts.contains(Expected("Alles auswählen", "Select All")), qPrintable(texts.join(u' ')));
}

// Each fault the relations can raise, raised for real, is reported in the
// window's language under its own kind.
void CommandsTest::faultMessagesNameTheirKind_data()
{
    QTest::addColumn<std::function<void()>>("compute");
    QTest::addColumn<QStringList>("words");
    const BinaryParameters measured = MeasuredParameters();
    QTest::addRow("division by zero: T = 0") << std::function<void()>([measured] {
        TotalMassFromAdvance(0, measured.eccentricity, measured.advanceDegPerYear);
    }) << QStringList{Expected("Division", "division"), Expected("durch Null", "by zero")};
    QTest::addRow("invalid operation: e = gamma = 0") << std::function<void()>([measured] {
        TimeDilationThreshold(0, measured.periodHours, 0);
    }) << QStringList{Expected("Ungültige", "Invalid"), Expected("Gleitkommaoperation", "floating-point operation")};
    QTest::addRow("overflow: the largest advance") << std::function<void()>([measured] {
        TotalMassFromAdvance(measured.periodHours, measured.eccentricity, LDBL_MAX);
    }) << QStringList{Expected("Gleitkomma", "floating-point"), Expected("überlauf", "overflow")};
}

void CommandsTest::faultMessagesNameTheirKind()
{
    QFETCH(std::function<void()>, compute);
    QFETCH(QStringList, words);
    std::exception_ptr fault;
    try {
        compute();
    } catch (const FloatingPointFault&) {
        fault = std::current_exception();
    }
    QVERIFY2(fault, "the computation did not fault");
    const QString message = ErrorMessage(fault);
    for (const QString& word : words)
        QVERIFY2(message.contains(word, Qt::CaseInsensitive), qPrintable(message));
}

void CommandsTest::endeClosesTheWindow()
{
    f.Press("Button3");
    QVERIFY(!f.form->isVisible());
    QVERIFY(f.reports.isEmpty());
}

ORBELIN_WIDGET_TEST_MAIN(CommandsTest)
#include "commands_test.moc"
