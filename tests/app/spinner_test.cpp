// The digit spinner: 0 to 9 without wrapping, a click signal after every
// step that changed the digit and never otherwise.
#include "app/classic/widgets/digit_spinner.h"
#include "widget_test_main.h"

#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>

namespace {

// The upper arrow is the upper half of the 17 x 33 spinner.
const QPoint UpArrow(8, 5);
const QPoint DownArrow(8, 27);

void Send(DigitSpinner& s, QEvent::Type type, const QPoint& at)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, s.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&s, &e);
}

void Click(DigitSpinner& s, const QPoint& at)
{
    Send(s, QEvent::MouseButtonPress, at);
    Send(s, QEvent::MouseButtonRelease, at);
}

// What the window system delivers for a double click: press, release, double
// click, release.
void DoubleClick(DigitSpinner& s, const QPoint& at)
{
    Click(s, at);
    Send(s, QEvent::MouseButtonDblClick, at);
    Send(s, QEvent::MouseButtonRelease, at);
}

// A spinner of the layout's size in a window of its own, at a digit.
struct SpinnerInWindow {
    explicit SpinnerInWindow(int position)
    {
        spinner.setGeometry(0, 0, 17, 33);
        spinner.setPosition(position);
    }
    QWidget window;
    DigitSpinner spinner{&window};
};

} // namespace

class SpinnerTest : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void doubleClickIsTwoSteps();
    void settingFromCodeIsSilent();
    void holdingAnArrowRepeats();
    void reportStopsAHeldArrow();
};

void SpinnerTest::steps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("emitted");
    QTest::addRow("up in the middle") << 4 << true << 2 << 6 << 2;
    QTest::addRow("down in the middle") << 4 << false << 3 << 1 << 3;
    QTest::addRow("up to the top") << 8 << true << 1 << 9 << 1;
    QTest::addRow("up at the top, no wrap") << 9 << true << 1 << 9 << 0;
    QTest::addRow("down at the bottom, no wrap") << 0 << false << 1 << 0 << 0;
    QTest::addRow("up past the top") << 7 << true << 5 << 9 << 2;
    QTest::addRow("down past the bottom") << 2 << false << 4 << 0 << 2;
}

void SpinnerTest::steps()
{
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, clicks);
    QFETCH(int, expected);
    QFETCH(int, emitted);

    SpinnerInWindow held(start);
    DigitSpinner& spinner = held.spinner;
    QSignalSpy spy(&spinner, &DigitSpinner::clicked);
    QList<int> seen;
    connect(&spinner, &DigitSpinner::clicked, &spinner, [&] { seen << spinner.position(); });

    for (int i = 0; i < clicks; ++i)
        Click(spinner, up ? UpArrow : DownArrow);

    QCOMPARE(spinner.position(), expected);
    QCOMPARE(spy.size(), emitted);
    // The handler reads the new digit, and the direction is reported.
    for (int i = 0; i < seen.size(); ++i) {
        QCOMPARE(seen[i], start + (up ? i + 1 : -(i + 1)));
        QCOMPARE(spy[i][0].toBool(), up);
    }
}

void SpinnerTest::doubleClickIsTwoSteps()
{
    SpinnerInWindow held(7);
    DigitSpinner& spinner = held.spinner;
    QSignalSpy spy(&spinner, &DigitSpinner::clicked);
    DoubleClick(spinner, UpArrow);
    QCOMPARE(spinner.position(), 9);
    QCOMPARE(spy.size(), 2);
    DoubleClick(spinner, UpArrow); // at the top: nothing
    QCOMPARE(spinner.position(), 9);
    QCOMPARE(spy.size(), 2);
}

void SpinnerTest::settingFromCodeIsSilent()
{
    DigitSpinner spinner(nullptr);
    QSignalSpy spy(&spinner, &DigitSpinner::clicked);
    spinner.setPosition(5);
    spinner.setPosition(5);
    spinner.setPosition(0);
    QCOMPARE(spinner.position(), 0);
    spinner.setPosition(12); // out of range: held at the end
    QCOMPARE(spinner.position(), 9);
    QCOMPARE(spy.size(), 0);
}

void SpinnerTest::holdingAnArrowRepeats()
{
    SpinnerInWindow held(1);
    DigitSpinner& spinner = held.spinner;
    QSignalSpy spy(&spinner, &DigitSpinner::clicked);
    Send(spinner, QEvent::MouseButtonPress, UpArrow);
    QTRY_VERIFY_WITH_TIMEOUT(spinner.position() >= 4, 5000);
    Send(spinner, QEvent::MouseButtonRelease, UpArrow);
    const int released = spinner.position();
    QCOMPARE(spy.size(), released - 1); // steps of one, each signalled
    QTest::qWait(600);
    QCOMPARE(spinner.position(), released);

    // Held down against the top end it stops there without further signals.
    spinner.setPosition(8);
    spy.clear();
    Send(spinner, QEvent::MouseButtonPress, UpArrow);
    QTest::qWait(900);
    Send(spinner, QEvent::MouseButtonRelease, UpArrow);
    QCOMPARE(spinner.position(), 9);
    QCOMPARE(spy.size(), 1);
}

// A report that opens while an arrow is held takes the mouse away; the
// release never reaches the spinner, so the repeat must stop by itself.
void SpinnerTest::reportStopsAHeldArrow()
{
    SpinnerInWindow held(1);
    DigitSpinner& spinner = held.spinner;
    held.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&held.window));
    Send(spinner, QEvent::MouseButtonPress, UpArrow);
    QCOMPARE(spinner.position(), 2);
    {
        QDialog report(&held.window);
        report.setModal(true);
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
    }
    QTest::qWait(900);
    QCOMPARE(spinner.position(), 2);
}

ORBELIN_WIDGET_TEST_MAIN(SpinnerTest)
#include "spinner_test.moc"
