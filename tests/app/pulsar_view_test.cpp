// The pulsar chart's view: the zoom and pan maths, the chart widget's mouse
// and keys as they move the range, the numbers the user types, and which
// command-line arguments are timing files.
#include "app/pulsar/chart_zoom.h"
#include "app/pulsar/locale_numbers.h"
#include "app/pulsar/par_opening.h"
#include "app/pulsar/pulsar_chart_widget.h"
#include "app/program_options.h"
#include "widget_test_main.h"

#include <QFile>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(MassRange)

namespace {

long double Width(const MassRange& r) { return r.pulsarMax - r.pulsarMin; }
long double Height(const MassRange& r) { return r.companionMax - r.companionMin; }

// Where masses stand within the range, 0 to 1 along each axis.
QPointF Fraction(const MassRange& r, MassPoint m)
{
    return {double((m.m1 - r.pulsarMin) / Width(r)), double((m.m2 - r.companionMin) / Height(r))};
}

bool Near(long double a, long double b, long double tolerance) { return std::fabs(a - b) <= tolerance; }

} // namespace

class PulsarViewTest : public QObject {
    Q_OBJECT
private slots:
    void zoomKeepsThePointAndScalesTheSpan_data();
    void zoomKeepsThePointAndScalesTheSpan();
    void zoomStopsAtItsLimits_data();
    void zoomStopsAtItsLimits();
    void wheelNotchesUndoEachOther();

    void wheelZoomsAboutThePointer();
    void pinchZoomsAboutTheFingers();
    void dragMovesTheMassesWithThePointer();
    void keysZoomAndGoHome_data();
    void keysZoomAndGoHome();
    void doubleClickAsksForTheDefaultRange();
    void pointerReadsTheMassesUnderIt();

    void numbersInTheLocale_data();
    void numbersInTheLocale();
    void valuesRoundedToTheirSigma_data();
    void valuesRoundedToTheirSigma();
    void sigmasToTwoDigits_data();
    void sigmasToTwoDigits();
    void programRequests_data();
    void programRequests();
    void desktopActionsAreRequestsOfTheProgram();
    void parFileArguments_data();
    void parFileArguments();
};

void PulsarViewTest::zoomKeepsThePointAndScalesTheSpan_data()
{
    QTest::addColumn<MassRange>("range");
    QTest::addColumn<double>("m1");
    QTest::addColumn<double>("m2");
    QTest::addColumn<double>("factor");
    QTest::newRow("in about the centre") << MassRange{0, 3, 0, 3} << 1.5 << 1.5 << 2.0;
    QTest::newRow("in about a corner") << MassRange{0, 3, 0, 3} << 0.0 << 3.0 << 4.0;
    QTest::newRow("out about a crossing") << MassRange{1.33, 1.35, 1.24, 1.26} << 1.338 << 1.249 << 0.5;
    QTest::newRow("deep, far from zero") << MassRange{1.4, 1.4 + 1e-6, 1.3, 1.3 + 1e-6} << 1.4000003 << 1.3000007
                                         << 10.0;
    QTest::newRow("point outside the range") << MassRange{0, 2, 0, 2} << 3.0 << -1.0 << 1.25;
}

void PulsarViewTest::zoomKeepsThePointAndScalesTheSpan()
{
    QFETCH(MassRange, range);
    QFETCH(double, m1);
    QFETCH(double, m2);
    QFETCH(double, factor);
    const MassPoint at{m1, m2};
    const MassRange zoomed = ZoomAbout(range, at, factor);
    QVERIFY(Near(Width(zoomed), Width(range) / factor, Width(range) * 1e-12L));
    QVERIFY(Near(Height(zoomed), Height(range) / factor, Height(range) * 1e-12L));
    const QPointF before = Fraction(range, at), after = Fraction(zoomed, at);
    QVERIFY2(std::abs(before.x() - after.x()) < 1e-9 && std::abs(before.y() - after.y()) < 1e-9,
             "the masses under the pointer moved");
}

void PulsarViewTest::zoomStopsAtItsLimits_data()
{
    QTest::addColumn<MassRange>("range");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("expectedSpan");
    QTest::newRow("in past the narrowest") << MassRange{1, 1 + 1e-8, 1, 1 + 1e-8} << 1000.0 << double(NarrowestSpan);
    QTest::newRow("out past the widest") << MassRange{0, 50, 0, 50} << 0.01 << double(WidestSpan);
}

void PulsarViewTest::zoomStopsAtItsLimits()
{
    QFETCH(MassRange, range);
    QFETCH(double, factor);
    QFETCH(double, expectedSpan);
    const MassRange zoomed = ZoomAbout(range, {range.pulsarMin, range.companionMin}, factor);
    QVERIFY(Near(Width(zoomed), expectedSpan, expectedSpan * 1e-9));
    QVERIFY(Near(Height(zoomed), expectedSpan, expectedSpan * 1e-9));
}

void PulsarViewTest::wheelNotchesUndoEachOther()
{
    QVERIFY(Near(WheelZoomFactor(120), 1.25L, 1e-15L));
    QVERIFY(Near(WheelZoomFactor(120) * WheelZoomFactor(-120), 1, 1e-15L));
    // A touchpad's small steps add up to a notch.
    QVERIFY(Near(std::pow(WheelZoomFactor(15), 8), WheelZoomFactor(120), 1e-12L));
}

namespace {

// A chart widget of a known size showing a made-up chart, and what it asks for.
struct ChartWidgetFixture {
    PulsarChart chart;
    PulsarChartWidget widget;
    QSignalSpy ranges{&widget, &PulsarChartWidget::rangeRequested};
    QSignalSpy homes{&widget, &PulsarChartWidget::defaultRangeRequested};

    explicit ChartWidgetFixture(MassRange range = {0, 3, 0, 3})
    {
        PulsarChartView view;
        view.range = range;
        chart.range = range;
        widget.resize(600, 600);
        widget.Show(&chart, view);
        widget.show();
        (void)QTest::qWaitForWindowExposed(&widget);
    }
    MassRange LastRange() const { return ranges.last().first().value<MassRange>(); }
};

} // namespace

void PulsarViewTest::wheelZoomsAboutThePointer()
{
    ChartWidgetFixture f;
    const PulsarChartLayout layout = f.widget.Layout();
    const QPointF at = layout.plot.topLeft() + QPointF(layout.plot.width() * 0.25, layout.plot.height() * 0.6);
    const MassPoint under = layout.toMasses(at);
    QWheelEvent wheel(at, f.widget.mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&f.widget, &wheel);
    QCOMPARE(f.ranges.count(), 1);
    const MassRange zoomed = f.LastRange();
    QVERIFY(Near(Width(zoomed), 3 / 1.25L, 1e-12L));
    const QPointF before = Fraction({0, 3, 0, 3}, under), after = Fraction(zoomed, under);
    QVERIFY(std::abs(before.x() - after.x()) < 1e-9 && std::abs(before.y() - after.y()) < 1e-9);
}

void PulsarViewTest::pinchZoomsAboutTheFingers()
{
    ChartWidgetFixture f;
    const PulsarChartLayout layout = f.widget.Layout();
    const QPointF at = layout.plot.topLeft() + QPointF(layout.plot.width() * 0.7, layout.plot.height() * 0.2);
    const MassPoint under = layout.toMasses(at);
    // A touchpad reports the change of scale since its last event.
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, at, at,
                              f.widget.mapToGlobal(at), 0.5, QPointF());
    QApplication::sendEvent(&f.widget, &pinch);
    QCOMPARE(f.ranges.count(), 1);
    const MassRange zoomed = f.LastRange();
    QVERIFY(Near(Width(zoomed), 2, 1e-12L));
    const QPointF before = Fraction({0, 3, 0, 3}, under), after = Fraction(zoomed, under);
    QVERIFY(std::abs(before.x() - after.x()) < 1e-9 && std::abs(before.y() - after.y()) < 1e-9);
}

void PulsarViewTest::dragMovesTheMassesWithThePointer()
{
    ChartWidgetFixture f;
    const PulsarChartLayout layout = f.widget.Layout();
    const QPoint from = layout.plot.center().toPoint();
    const QPoint to = from + QPoint(120, -60);
    const MassPoint grabbed = layout.toMasses(from);
    QTest::mousePress(&f.widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(&f.widget, from + QPoint(40, -20));
    QTest::mouseMove(&f.widget, to);
    QTest::mouseRelease(&f.widget, Qt::LeftButton, {}, to);
    QVERIFY(f.ranges.count() >= 1);
    // In the new range the grabbed masses lie under the pointer's end.
    PulsarChartView moved;
    moved.range = f.LastRange();
    const QPointF now = LayoutPulsarChart(QSizeF(f.widget.size()), moved).toDevice(grabbed);
    QVERIFY2((now - QPointF(to)).manhattanLength() < 1e-6, "the masses did not follow the pointer");
    QVERIFY(Near(Width(moved.range), 3, 1e-12L));
    // Moving without a button pans nothing.
    const qsizetype after = f.ranges.count();
    QTest::mouseMove(&f.widget, from);
    QCOMPARE(f.ranges.count(), after);
}

void PulsarViewTest::keysZoomAndGoHome_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("factor"); // 0: the default range
    QTest::newRow("+") << int(Qt::Key_Plus) << 1.25;
    QTest::newRow("=, + unshifted") << int(Qt::Key_Equal) << 1.25;
    QTest::newRow("-") << int(Qt::Key_Minus) << 0.8;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0.0;
}

void PulsarViewTest::keysZoomAndGoHome()
{
    QFETCH(int, key);
    QFETCH(double, factor);
    ChartWidgetFixture f({1, 2, 1, 2});
    QTest::keyClick(&f.widget, Qt::Key(key));
    if (factor == 0) {
        QCOMPARE(f.homes.count(), 1);
        QCOMPARE(f.ranges.count(), 0);
        return;
    }
    QCOMPARE(f.ranges.count(), 1);
    const MassRange zoomed = f.LastRange();
    QVERIFY(Near(Width(zoomed), 1 / factor, 1e-9L));
    QVERIFY(Near((zoomed.pulsarMin + zoomed.pulsarMax) / 2, 1.5L, 1e-9L));
    QVERIFY(Near((zoomed.companionMin + zoomed.companionMax) / 2, 1.5L, 1e-9L));
}

void PulsarViewTest::doubleClickAsksForTheDefaultRange()
{
    ChartWidgetFixture f;
    QTest::mouseDClick(&f.widget, Qt::LeftButton, {}, f.widget.Layout().plot.center().toPoint());
    QCOMPARE(f.homes.count(), 1);
}

void PulsarViewTest::pointerReadsTheMassesUnderIt()
{
    ChartWidgetFixture f({1.3, 1.4, 1.2, 1.3});
    QSignalSpy texts(&f.widget, &PulsarChartWidget::pointerMoved);
    const PulsarChartLayout layout = f.widget.Layout();
    const QPoint at = layout.toDevice({1.35, 1.25}).toPoint();
    const MassPoint under = layout.toMasses(at);
    const auto moveTo = [&f](QPoint p) {
        QMouseEvent move(QEvent::MouseMove, p, f.widget.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&f.widget, &move);
    };
    moveTo(at);
    QVERIFY(!texts.isEmpty());
    const QString text = texts.last().first().toString();
    const QLocale locale = f.widget.locale();
    // A pixel is 0.1 / ~500 solar masses wide: four decimals tell it apart.
    QVERIFY2(text.contains(locale.toString(double(under.m1), 'f', 4))
                 && text.contains(locale.toString(double(under.m2), 'f', 4)),
             qPrintable(text));
    moveTo(QPoint(2, 2)); // the margin, off the plot
    QVERIFY(texts.last().first().toString().isEmpty());
}

void PulsarViewTest::numbersInTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("de comma") << "de_DE" << "1,5" << true << 1.5;
    QTest::newRow("de point, as files write it") << "de_DE" << "16.899323" << true << 16.899323;
    QTest::newRow("de exponent") << "de_DE" << "-1,24792E-12" << true << -1.24792e-12;
    QTest::newRow("en point") << "en_US" << "0.087777023" << true << 0.087777023;
    QTest::newRow("en exponent") << "en_US" << "3.8e-4" << true << 3.8e-4;
    QTest::newRow("spaces around") << "en_US" << "  2 " << true << 2.0;
    QTest::newRow("not a number") << "en_US" << "abc" << false << 0.0;
    QTest::newRow("empty") << "de_DE" << "" << false << 0.0;
    QTest::newRow("infinite") << "en_US" << "1e999" << false << 0.0;
    QTest::newRow("trailing junk") << "en_US" << "1.5x" << false << 0.0;
    // A German decimal comma in an English window: refused, never read as
    // fifteen.
    QTest::newRow("en comma") << "en_US" << "1,5" << false << 0.0;
}

void PulsarViewTest::numbersInTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const std::optional<long double> parsed = ParseNumber(text, QLocale(locale));
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QCOMPARE(double(*parsed), value);
        // What is shown reads back as the same double.
        QCOMPARE(double(*ParseNumber(NumberText(*parsed, QLocale(locale)), QLocale(locale))), value);
    }
}

// The table shows each value to its uncertainty's second significant
// digit, worked by hand; every digit without one; never grouped in thousands.
void PulsarViewTest::valuesRoundedToTheirSigma_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("sigma");
    QTest::addColumn<QString>("shown");
    QTest::newRow("advance") << "de_DE" << 16.8993230001 << 0.000013 << "16,899323";
    QTest::newRow("eccentricity") << "en_US" << 0.0877770231 << 6.1e-8 << "0.087777023";
    QTest::newRow("decay, in powers of ten") << "en_US" << -1.24792e-12 << 7.8e-17 << "\u22121.247920 × 10⁻¹²";
    // The sigma's second digit carries into the next power of ten: 0.00010.
    QTest::newRow("sigma rounding up") << "en_US" << 1.2345678 << 0.0000997 << "1.23457";
    QTest::newRow("value below the sigma's digits") << "de_DE" << 0.00002 << 0.0013 << "0,0000";
    QTest::newRow("no grouping") << "en_US" << 1925.4 << 12.0 << "1925";
    QTest::newRow("no sigma: every digit") << "de_DE" << 0.10225155929 << 0.0 << "0,10225155929";
}

void PulsarViewTest::valuesRoundedToTheirSigma()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(double, sigma);
    QFETCH(QString, shown);
    QCOMPARE(RoundedToSigma(value, sigma, QLocale(locale)), shown);
    // And a ratio beside its sigma, as the readout gives it: "-1925", not "-1,925".
    QVERIFY(!ValueWithSigma(-1925, 0, QLocale(QStringLiteral("en_US"))).contains(QLatin1Char(',')));
}

// The table's uncertainties to two significant digits, as the chart and the
// report print them, worked by hand (the raw floats of a timing file's fit
// in the first three).
void PulsarViewTest::sigmasToTwoDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("sigma");
    QTest::addColumn<QString>("shown");
    QTest::newRow("small, fixed") << "en_US" << 0.00034256065631643837 << "0.00034";
    QTest::newRow("tiny, a power of ten") << "de_DE" << 6.723088586172286e-09 << "6,7 × 10⁻⁹";
    QTest::newRow("a distance's") << "de_DE" << 0.24337497718766902 << "0,24";
    QTest::newRow("rounding up to the next power") << "en_US" << 9.97e-5 << "1.0 × 10⁻⁴";
    QTest::newRow("large, no decimals") << "en_US" << 1234.0 << "1200";
    QTest::newRow("whole") << "de_DE" << 3.0 << "3,0";
    QTest::newRow("none: held fixed") << "en_US" << 0.0 << "0";
}

void PulsarViewTest::sigmasToTwoDigits()
{
    QFETCH(QString, locale);
    QFETCH(double, sigma);
    QFETCH(QString, shown);
    QCOMPARE(SigmaText(sigma, QLocale(locale)), shown);
}

// The options a desktop program answers, and the desktop entry's actions;
// after "--" none is an option.
void PulsarViewTest::programRequests_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("example");
    QTest::addColumn<bool>("error");
    QTest::newRow("nothing: the window") << QStringList{} << int(ProgramRequest::Window) << "" << false;
    QTest::newRow("files: the window") << QStringList{"a.par"} << int(ProgramRequest::Window) << "" << false;
    QTest::newRow("help") << QStringList{"--help"} << int(ProgramRequest::Help) << "" << false;
    QTest::newRow("short help after a file") << QStringList{"a.par", "-h"} << int(ProgramRequest::Help) << "" << false;
    QTest::newRow("version") << QStringList{"--version"} << int(ProgramRequest::Version) << "" << false;
    QTest::newRow("catalogue") << QStringList{"--catalogue"} << int(ProgramRequest::Catalogue) << "" << false;
    QTest::newRow("open a file") << QStringList{"--open"} << int(ProgramRequest::ChooseFile) << "" << false;
    QTest::newRow("example") << QStringList{"--example", "J0737-3039A"} << int(ProgramRequest::Example)
                             << "J0737-3039A" << false;
    QTest::newRow("example joined") << QStringList{"--example=B1913+16"} << int(ProgramRequest::Example) << "B1913+16"
                                    << false;
    QTest::newRow("example without its name") << QStringList{"--example"} << int(ProgramRequest::Help) << "" << true;
    QTest::newRow("after --, a file") << QStringList{"--", "--help"} << int(ProgramRequest::Window) << "" << false;
}

void PulsarViewTest::programRequests()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(QString, example);
    QFETCH(bool, error);
    const ProgramRequest request = ReadProgramRequest(arguments);
    QCOMPARE(int(request.kind), kind);
    QCOMPARE(request.example, example);
    QCOMPARE(!request.error.isEmpty(), error);
}

// Each action of the desktop entry runs the program with a request it
// handles: the catalogue, and a file to choose.
void PulsarViewTest::desktopActionsAreRequestsOfTheProgram()
{
    QFile desktop(QStringLiteral(ORBELIN_DESKTOP_FILE));
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<int> kinds;
    bool inAction = false;
    for (const QString& line : QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inAction = line.startsWith(QLatin1String("[Desktop Action "));
        if (inAction && line.startsWith(QLatin1String("Exec=orbelin "))) {
            const QStringList arguments = line.mid(int(QStringLiteral("Exec=orbelin ").size())).split(QLatin1Char(' '));
            kinds << int(ReadProgramRequest(arguments).kind);
        }
    }
    std::sort(kinds.begin(), kinds.end());
    QCOMPARE(kinds, (QList<int>{int(ProgramRequest::Catalogue), int(ProgramRequest::ChooseFile)}));
}

void PulsarViewTest::parFileArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("files as the desktop passes them")
        << QStringList{"/home/a/B1913+16.par", "J0737.par"} << QStringList{"/home/a/B1913+16.par", "J0737.par"};
    QTest::newRow("Qt's options and their values")
        << QStringList{"-qwindowtitle", "Foo", "-reverse", "-platform", "xcb", "x.par"} << QStringList{"x.par"};
    QTest::newRow("an option with its value joined") << QStringList{"-style=fusion", "y.par"} << QStringList{"y.par"};
    QTest::newRow("after --, dashes are names") << QStringList{"--", "-odd.par", "-reverse"}
                                                << QStringList{"-odd.par", "-reverse"};
}

void PulsarViewTest::parFileArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QCOMPARE(ParFileArguments(arguments), files);
}

ORBELIN_WIDGET_TEST_MAIN(PulsarViewTest)
#include "pulsar_view_test.moc"
