// The pulsar window as a user works it: opening examples, files, drops and
// the classic window's entries; editing the parameters and watching the
// masses move; the legend, the pair, the zoom to the crossing, the exports;
// and the keyboard's way through it, in the run's language.
#include "app/error_report.h"
#include "app/classic/form1.h"
#include "app/pulsar/legend_checks.h"
#include "app/pulsar/locale_numbers.h"
#include "app/pulsar/chart_zoom.h"
#include "app/pulsar/par_opening.h"
#include "app/pulsar/pulsar_chart_widget.h"
#include "app/pulsar/pulsar_readout.h"
#include "app/pulsar/pulsar_window.h"
#include "app/pulsar/pulsar_windows.h"
#include "app/pulsar/parameter_table_model.h"
#include "app/pulsar/set_symbols.h"
#include "app/pulsar/symbol_item_delegate.h"
#include "app/pulsar/symbol_readout.h"
#include "reports/raw_arguments.h"
#include "form_fixture.h"
#include "open_pulsar_windows.h"
#include "pulsar_window_test_case.h"
#include "render/pulsar_legend.h"
#include "render/pulsar_metrics.h"
#include "table_typing.h"
#include "render/pulsar_panel.h"
#include "render/pulsar_range.h"
#include "widget_test_main.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QStatusBar>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>

Q_DECLARE_METATYPE(EffectTest)

namespace {

const QString MadeUpPar = QStringLiteral(ORBELIN_TEST_FIXTURES "/made_up.par");

std::unique_ptr<PulsarWindow> ShownWindow(const OpenedPulsar& opened)
{
    auto window = MakePulsarWindow(std::get<PulsarDocument>(opened));
    window->show();
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window.get());
    return window;
}

std::unique_ptr<PulsarWindow> MadeUpWindow() { return ShownWindow(OpenParFile(MadeUpPar)); }

// The Examples menu's Double Pulsar, with its mass ratio.
std::unique_ptr<PulsarWindow> DoublePulsarWindow()
{
    for (const PulsarExample& e : PulsarExamples())
        if (ExampleTitle(e).contains(QLatin1String("J0737-3039A")))
            return ShownWindow(OpenExample(e));
    qFatal("no Double Pulsar among the examples");
}

template <typename T>
T* Child(const QWidget* window, const QString& name)
{
    T* w = window->findChild<T*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

QImage ChartPixels(const PulsarWindow& window)
{
    return Child<PulsarChartWidget>(&window, QStringLiteral("chart"))->grab().toImage();
}

// A picture of the window's chart (an export, a copy) is the screen's
// drawing: the same pixels left of where a legend beside the plot begins, as
// far down as the screen's chart reaches, with the legend beside the plot,
// and no empty strip right of it or below, where the window's chart widget,
// taller than wide, has one.
void ExpectTheScreensChart(const QImage& picture, const PulsarWindow& window)
{
    Child<QComboBox>(&window, QStringLiteral("pair"))->setFocus(); // no focus frame on the chart
    const auto* widget = Child<PulsarChartWidget>(&window, QStringLiteral("chart"));
    const PulsarChartLayout layout = widget->Layout();
    const qreal ratio = window.devicePixelRatio(), u = layout.unit * ratio;
    const QImage screen = ChartPixels(window).convertToFormat(QImage::Format_RGB32);
    const QImage shown = picture.convertToFormat(QImage::Format_RGB32);
    const QSizeF area = widget->ChartArea();
    const QRect shared(0, 0, qRound((layout.plot.right() + pulsar_metrics::LegendGap * layout.unit) * ratio),
                       qRound(std::min(area.width(), area.height()) * ratio));
    QCOMPARE(shown.height(), shared.height());
    QVERIFY(shown.width() > shared.width());
    QCOMPARE(shown.copy(shared), screen.copy(shared));
    // The drawn part's right and lower edge, in the chart's units from the
    // picture's: the legend's padding and the page's margin right of the
    // words, the axis title's descent and a little room below it.
    int right = 0, bottom = 0, legendInk = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != qRgb(255, 255, 255)) {
                right = std::max(right, x);
                bottom = std::max(bottom, y);
                legendInk += x > shared.width() ? 1 : 0;
            }
    QVERIFY2(legendInk > 500, "no legend beside the plot");
    QVERIFY2(shown.width() - 1 - right < 20 * u, qPrintable(QStringLiteral("%1 empty columns").arg(shown.width() - 1 - right)));
    QVERIFY2(shown.height() - 1 - bottom < 20 * u, qPrintable(QStringLiteral("%1 empty rows").arg(shown.height() - 1 - bottom)));
    // The screen, too narrow for it, shows no legend over the loci.
    for (int y = 0; y < screen.height(); ++y)
        for (int x = shared.width(); x < screen.width(); ++x)
            QCOMPARE(screen.pixel(x, y), qRgb(255, 255, 255));
}

} // namespace

class PulsarWindowTest : public PulsarWindowTestCase {
    Q_OBJECT
private slots:
    void examplesOpenWithTheirMasses_data();
    void examplesOpenWithTheirMasses();
    void editingAValueMovesTheMasses_data();
    void editingAValueMovesTheMasses();
    void refusedEditsChangeNothing_data();
    void refusedEditsChangeNothing();
    void refusedEditsSayWhy_data();
    void refusedEditsSayWhy();
    void shownTextTypedBackKeepsFullPrecision();
    void sigmaZeroTakesTheLocusAwayAndRevertBringsItBack();
    void legendCheckboxesHideAndShowTheirLocus();
    void pairSelectionChoosesTheMasses_data();
    void pairSelectionChoosesTheMasses();
    void zoomToCrossingTracesTheBandsThere();
    void homeBringsBackTheFirstViewPixelForPixel();
    void ctrlKShowsEveryTestOfTheDoublePulsar();
    void tableWritesUnitsAsTheChart();
    void testLinesGiveTheirVerdict_data();
    void testLinesGiveTheirVerdict();
    void massLossIsReadInAPowerOfTenOfItsOwn();
    void failedTestStandsOutAndTheNextGoodEditClearsTheStatus();
    void defaultSizeShowsReadoutAndLegend_data();
    void defaultSizeShowsReadoutAndLegend();
    void wideChartShowsItsLegendBesideThePlot_data();
    void wideChartShowsItsLegendBesideThePlot();
    void unreadableFileSaysWhy_data();
    void unreadableFileSaysWhy();
    void nonRegularFilesAreRefusedAtOnce();
    void fileNamedInAnyBytesOpens();
    void zoomingOutStaysAtPositiveMasses();
    void noMassesReasonInTheWindowsLanguage();
    void droppedFilesOpenWindows_data();
    void droppedFilesOpenWindows();
    void classicWindowOpensThePulsarWindow();
    void commandLineRequestsOpenTheirWindows();
    void exportsEachFormat_data();
    void exportsEachFormat();
    void failedExportKeepsTheOldFileAndSaysWhy();
    void exportAsksAboutTheFileItWrites();
    void copiesTheChartAsShown();
    void filesKeepTheBandsTheScreenLeavesOut();
    void tabOrderFollowsTheScreen();
    void wordsInTheRunsLanguageAndInTheFont();
    void decayIsCorrectedForTheMotionByDefault();
};

void PulsarWindowTest::examplesOpenWithTheirMasses_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("massRatio");
    QTest::newRow("B1913+16") << 0 << "B1913+16" << false;
    QTest::newRow("Double Pulsar") << 1 << "J0737-3039A" << true;
    QTest::newRow("B1534+12") << 2 << "B1534+12" << false;
}

void PulsarWindowTest::examplesOpenWithTheirMasses()
{
    QFETCH(int, example);
    QFETCH(QString, name);
    QFETCH(bool, massRatio);
    const PulsarExample& e = PulsarExamples()[std::size_t(example)];
    QVERIFY(ExampleTitle(e).contains(name));
    auto window = ShownWindow(OpenExample(e));
    QVERIFY(window->windowTitle().contains(name));
    QVERIFY2(window->Chart().solution.masses, window->Chart().solution.error.c_str());
    const SolvedMasses& m = *window->Chart().solution.masses;
    // Every one is a pair of neutron stars.
    QVERIFY(m.pulsarMass.value > 1.2 && m.pulsarMass.value < 1.5);
    QVERIFY(m.companionMass.value > 1.2 && m.companionMass.value < 1.5);
    QCOMPARE(window->Document().massRatio.has_value(), massRatio);
    if (massRatio) {
        QCOMPARE(double(window->Document().massRatio->value), 1.0714);
        QCOMPARE(double(window->Document().massRatio->sigma), 0.0011);
        QVERIFY(window->findChild<QCheckBox*>(QStringLiteral("legend-R")));
    }
    const double shown = std::floor(double(m.pulsarMass.value) * 100) / 100;
    QVERIFY2(window->ReadoutText().contains(window->locale().toString(shown, 'f', 2)), qPrintable(window->ReadoutText()));
}

void PulsarWindowTest::editingAValueMovesTheMasses_data()
{
    // The made-up pulsar's masses from the advance and the time dilation:
    // the advance fixes the total mass, M ~ OMDOT^(3/2).
    QTest::addColumn<QString>("text"); // with a comma for the separator
    QTest::addColumn<double>("omdot");
    QTest::newRow("a little more") << "3,0" << 3.0;
    QTest::newRow("a little less") << "2,95" << 2.95;
    QTest::newRow("full precision") << "2,989012345678" << 2.989012345678;
}

void PulsarWindowTest::editingAValueMovesTheMasses()
{
    QFETCH(QString, text);
    QFETCH(double, omdot);
    auto window = MadeUpWindow();
    // M ~ OMDOT^(3/2) is the first-order relation.
    window->findChild<QAction*>(QStringLiteral("firstOrder"))->setChecked(true);
    auto* table = Child<QTableView>(window.get(), QStringLiteral("parameters"));
    const long double before = window->Solution().masses->totalMass.value;
    const QString readoutBefore = window->ReadoutText();
    const QString separator = window->locale().decimalPoint();
    TypeInto(table, Cell(table, "OMDOT", 1), QString(text).replace(QLatin1Char(','), separator));

    QCOMPARE(double((*window->Document().system[ParameterId::PeriastronAdvance]).value), omdot);
    const long double after = window->Solution().masses->totalMass.value;
    const long double expected = before * std::pow(omdot / 2.98901L, 1.5L);
    QVERIFY2(std::fabs(after / expected - 1) < 1e-9L, "the masses did not follow the edit");
    // The chart follows: traced again for the new value.
    QTRY_VERIFY(window->Chart().solution.masses->totalMass.value == after);
    QVERIFY(window->ReadoutText() != readoutBefore);
    QVERIFY(Child<QPushButton>(window.get(), QStringLiteral("revert"))->isEnabled());
}

void PulsarWindowTest::refusedEditsChangeNothing_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("value, no number") << 1 << "abc";
    QTest::newRow("value, number and junk") << 1 << "2.9x";
    QTest::newRow("sigma below zero") << 2 << "-0.1";
}

void PulsarWindowTest::refusedEditsChangeNothing()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    auto window = MadeUpWindow();
    auto* table = Child<QTableView>(window.get(), QStringLiteral("parameters"));
    const QString readout = window->ReadoutText();
    TypeInto(table, Cell(table, "OMDOT", column), text);
    QVERIFY(!window->Document().Edited());
    QCOMPARE(window->ReadoutText(), readout);
}

// A refused edit says why in the status bar, naming the parameter: a
// German decimal comma in an English window, an unbound orbit, a number
// beyond the limits a timing file's numbers keep (1e-30 to 1e30 in
// magnitude), where the mass relations would overflow into the chart.
void PulsarWindowTest::refusedEditsSayWhy_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("limits"); // the limits the message gives, if any
    QTest::newRow("decimal comma in English") << "OMDOT" << 1 << "2,5" << "OMDOT" << "";
    QTest::newRow("eccentricity of 1") << "ECC" << 1 << "1" << "ECC" << "";
    QTest::newRow("eccentricity beyond 1") << "ECC" << 1 << "1.5" << "ECC" << "";
    QTest::newRow("period below 0") << "PB" << 1 << "-0.3" << "PB" << "";
    QTest::newRow("semi-major axis 0") << "A1" << 1 << "0" << "A1" << "";
    QTest::newRow("period beyond the limit") << "PB" << 1 << "1e300" << "PB" << "1e-30 ";
    QTest::newRow("semi-major axis below the limit") << "A1" << 1 << "1e-320" << "A1" << "1e-30 ";
    QTest::newRow("decay beyond the limit") << "PBDOT" << 1 << "-1e300" << "PBDOT" << "1e-30 ";
    QTest::newRow("decay's sigma beyond the limit") << "PBDOT" << 2 << "1e31" << "PBDOT" << "1e-30 ";
    QTest::newRow("period's sigma below the limit") << "PB" << 2 << "1e-31" << "PB" << "1e-30 ";
    QTest::newRow("negative sigma") << "GAMMA" << 2 << "-1e-6" << "GAMMA" << "";
}

void PulsarWindowTest::refusedEditsSayWhy()
{
    QFETCH(QString, key);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, named);
    QFETCH(QString, limits);
    auto window = MadeUpWindow();
    window->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QCoreApplication::sendPostedEvents();
    auto* table = Child<QTableView>(window.get(), QStringLiteral("parameters"));
    const QString readout = window->ReadoutText();
    TypeInto(table, Cell(table, key.toLatin1().constData(), column), text);
    QVERIFY(!window->Document().Edited());
    QCOMPARE(window->ReadoutText(), readout);
    const QString message = window->statusBar()->currentMessage();
    QVERIFY2(message.contains(named), qPrintable(message));
    QVERIFY2(message.contains(limits), qPrintable(message));
}

void PulsarWindowTest::shownTextTypedBackKeepsFullPrecision()
{
    auto window = ShownWindow(OpenExample(PulsarExamples()[1]));
    auto* table = Child<QTableView>(window.get(), QStringLiteral("parameters"));
    for (const char* key : {"PB", "ECC", "OMDOT", "GAMMA", "PBDOT"}) {
        const QModelIndex cell = Cell(table, key, 1);
        TypeInto(table, cell, cell.data().toString());
    }
    QVERIFY2(!window->Document().Edited(), "a value shown and typed back changed");
}

void PulsarWindowTest::sigmaZeroTakesTheLocusAwayAndRevertBringsItBack()
{
    auto window = MadeUpWindow();
    auto* table = Child<QTableView>(window.get(), QStringLiteral("parameters"));
    auto* pairs = Child<QComboBox>(window.get(), QStringLiteral("pair"));
    QVERIFY(window->findChild<QCheckBox*>(QStringLiteral("legend-GAMMA")));
    const int pairsBefore = pairs->count();
    const QString readout = window->ReadoutText();
    TypeInto(table, Cell(table, "GAMMA", 2), QStringLiteral("0"));
    // Held fixed, gamma measures nothing: no locus, no pair with it.
    QVERIFY(!window->findChild<QCheckBox*>(QStringLiteral("legend-GAMMA")));
    QCOMPARE(pairs->count(), pairsBefore - 2);

    QTest::mouseClick(Child<QPushButton>(window.get(), QStringLiteral("revert")), Qt::LeftButton);
    QVERIFY(!window->Document().Edited());
    QVERIFY(window->findChild<QCheckBox*>(QStringLiteral("legend-GAMMA")));
    QCOMPARE(pairs->count(), pairsBefore);
    QCOMPARE(window->ReadoutText(), readout);
    QCOMPARE(Cell(table, "GAMMA", 2).data().toString(), SigmaText(0.0000005L, window->locale()));
    QCOMPARE(Cell(table, "GAMMA", 2).data(Qt::EditRole).toString(), NumberText(0.0000005L, window->locale()));
    QVERIFY(!Child<QPushButton>(window.get(), QStringLiteral("revert"))->isEnabled());
}

void PulsarWindowTest::legendCheckboxesHideAndShowTheirLocus()
{
    auto window = MadeUpWindow();
    auto* gamma = Child<QCheckBox>(window.get(), QStringLiteral("legend-GAMMA"));
    gamma->setFocus(); // the chart shows a frame while it has the focus
    const QImage all = ChartPixels(*window);
    QVERIFY(gamma->isChecked());
    QTest::mouseClick(gamma, Qt::LeftButton, {}, QPoint(8, gamma->height() / 2));
    QCOMPARE(window->View().hiddenKeys, std::vector<std::string>{"GAMMA"});
    QVERIFY2(ChartPixels(*window) != all, "hiding the locus changed no pixel");
    // The region the mass function excludes hides under its own key.
    auto* region = Child<QCheckBox>(window.get(), QStringLiteral("legend-mass-function"));
    QTest::mouseClick(region, Qt::LeftButton, {}, QPoint(8, region->height() / 2));
    QCOMPARE(window->View().hiddenKeys, (std::vector<std::string>{"GAMMA", "mass-function"}));
    QTest::mouseClick(region, Qt::LeftButton, {}, QPoint(8, region->height() / 2));
    QTest::mouseClick(gamma, Qt::LeftButton, {}, QPoint(8, gamma->height() / 2));
    QVERIFY(window->View().hiddenKeys.empty());
    QCOMPARE(ChartPixels(*window), all);
}

void PulsarWindowTest::pairSelectionChoosesTheMasses_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("advance and time dilation") << "OMDOT" << "GAMMA";
    QTest::newRow("advance and decay") << "OMDOT" << "PBDOT";
    QTest::newRow("time dilation and decay") << "GAMMA" << "PBDOT";
}

void PulsarWindowTest::pairSelectionChoosesTheMasses()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    auto window = MadeUpWindow();
    auto* pairs = Child<QComboBox>(window.get(), QStringLiteral("pair"));
    const KeyPair pair{first.toStdString(), second.toStdString()};
    const int index = pairs->findText(PairText(pair));
    QVERIFY(index > 0);
    pairs->setFocus();
    while (pairs->currentIndex() < index)
        QTest::keyClick(pairs, Qt::Key_Down);
    QCOMPARE(window->Solution().pair, std::optional<KeyPair>(pair));
    QVERIFY(window->ReadoutText().contains(PairText(pair)));
    // The made-up effects agree: every pair finds the same masses.
    QVERIFY(std::fabs(window->Solution().masses->pulsarMass.value - 1.4L) < 0.01L);
    while (pairs->currentIndex() > 0)
        QTest::keyClick(pairs, Qt::Key_Up);
    QVERIFY(!window->Document().massesFrom);
}

void PulsarWindowTest::zoomToCrossingTracesTheBandsThere()
{
    auto window = ShownWindow(OpenExample(PulsarExamples()[1]));
    const MassRange home = window->View().range;
    QTest::mouseClick(Child<QPushButton>(window.get(), QStringLiteral("zoomCrossing")), Qt::LeftButton);
    const MassRange r = window->View().range;
    const SolvedMasses& m = *window->Chart().solution.masses;
    QVERIFY(r.pulsarMax - r.pulsarMin < 0.01L);
    QVERIFY(r.pulsarMin < m.pulsarMass.value - 3 * m.pulsarMass.sigma);
    QVERIFY(r.companionMax > m.companionMass.value + 3 * m.companionMass.sigma);
    // Traced where it is seen, with the bands of the loci that cross there.
    QCOMPARE(double(window->Chart().range.pulsarMin), double(r.pulsarMin));
    int banded = 0;
    for (const PulsarLocus& locus : window->Chart().loci)
        banded += !locus.band.lower.empty() && !locus.band.upper.empty();
    QVERIFY(banded >= 2);
    auto* chart = Child<PulsarChartWidget>(window.get(), QStringLiteral("chart"));
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Home);
    QCOMPARE(double(window->View().range.pulsarMax), double(home.pulsarMax));
}

// The loci are traced for the plot's width, which the legend beside it
// settles only once the chart is placed: in a window as wide as a desktop's
// the first view and the view Home brings back were traced for different
// widths and differed along every locus.
void PulsarWindowTest::homeBringsBackTheFirstViewPixelForPixel()
{
    auto window = MakePulsarWindow(std::get<PulsarDocument>(OpenParFile(MadeUpPar)));
    window->resize(1840, 1140);
    window->show();
    auto* chart = Child<PulsarChartWidget>(window.get(), QStringLiteral("chart"));
    QTest::qWait(50);
    const QImage first = chart->grab().toImage();
    window->ZoomToCrossing();
    QTest::qWait(50);
    window->ShowDefaultRange();
    QTest::qWait(50);
    QCOMPARE(chart->grab().toImage(), first);
}

// Ctrl+K from the keyboard on the Double Pulsar (the example, with its mass
// ratio): the crossing view holds the band of every effect, the four tests
// (γ, Ṗb, r, R) as much as the pair that gives the masses (ω̇, s), and the
// legend calls none of them outside the plot.
void PulsarWindowTest::ctrlKShowsEveryTestOfTheDoublePulsar()
{
    auto window = DoublePulsarWindow();
    Child<PulsarChartWidget>(window.get(), QStringLiteral("chart"))->setFocus();
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
    const std::optional<MassRange> crossing = CrossingRange(window->Solution());
    QVERIFY(crossing);
    QCOMPARE(double(window->View().range.pulsarMin), double(crossing->pulsarMin));
    QCOMPARE(double(window->View().range.companionMax), double(crossing->companionMax));

    const PulsarChart& chart = window->Chart();
    const std::optional<Orbit> orbit = OrbitOf(chart.system);
    QStringList banded;
    for (const PulsarLocus& locus : chart.loci) {
        if (locus.effect.constraint->kind != ConstraintKind::Locus)
            continue;
        const bool traced = !locus.band.lower.empty() || !locus.band.upper.empty();
        if (traced || BandCoversRange(locus.effect, chart.range, orbit))
            banded << QString::fromLatin1(locus.effect.constraint->key);
    }
    banded.sort();
    const QStringList expected{"GAMMA", "M2", "OMDOT", "PBDOT", "R", "SINI"};
    QCOMPARE(banded, expected);
    // The excluded region lies far below the crossing and may say so.
    const std::vector<LegendEntry> legend = LegendEntries(chart, window->View());
    for (const LegendEntry& entry : legend) {
        if (entry.swatch == LegendEntry::Region)
            continue;
        QString words;
        for (const TextRun& run : entry.text)
            words += run.text;
        QVERIFY2(!words.contains(QStringLiteral("außerhalb")) && !words.contains(QStringLiteral("outside")),
                 qPrintable(words));
    }
}

namespace {

// A test made by hand: measured against predicted, each with its sigma.
EffectTest MadeTest(const char* key, long double measured, long double sigma, long double predicted)
{
    EffectTest t;
    t.key = key;
    t.measured = Estimate{measured, sigma};
    t.predicted = Estimate{predicted, 0};
    t.ratio = Estimate{measured / predicted, sigma / std::fabs(predicted)};
    return t;
}

} // namespace

// Each test's line says its verdict by a mark and in words, with the
// deviation signed as the ratio less 1 (a negative prediction's too) in a
// true minus, in brackets rather than after a dash that could read as one;
// and for an effect that is not yet a test, the prediction and the sigma
// that cannot tell it from zero, with no ratio to misread as a pass.
void PulsarWindowTest::testLinesGiveTheirVerdict_data()
{
    QTest::addColumn<EffectTest>("test");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QStringList>("shown"); // in the run's decimal separator, "." here
    QTest::addColumn<QStringList>("notShown");
    // A decay 0.999 of its prediction: (measured - predicted) is positive,
    // the ratio less 1 negative, and so is the deviation: -0.5 sigma.
    QTest::newRow("decay a little short, agrees")
        << MadeTest("PBDOT", -2.3976e-12L, 0.0048e-12L, -2.4e-12L) << int(Verdict::Agrees)
        << QStringList{"≈ ", "0.9990 ± 0.0020 (\u22120.5σ)"} << QStringList{"-", "– \u2212", "+0.5σ"};
    // The advance set to 16.95 where 16.8993 is predicted: 51 sigma off.
    QTest::newRow("advance far off, disagrees")
        << MadeTest("OMDOT", 16.95L, 0.001L, 16.8993L) << int(Verdict::Disagrees)
        << QStringList{"≠ ", "(+51σ)"} << QStringList{"\u2212"};
    // J1614-2230's decay: predicted -4.2e-16, measured to 1.6e-13.
    QTest::newRow("decay far below its sigma, not yet a test")
        << MadeTest("PBDOT", 1.0e-13L, 1.6e-13L, -4.2e-16L) << int(Verdict::NotATestYet)
        << QStringList{"○ ", "\u22124.2 × 10⁻¹⁶", "1.6 × 10⁻¹³", "3σ"} << QStringList{"gemessen /", "measured /", "±"};
}

// The spin-down mass loss is some 1e-17: in the decay's 1e-12 its digits
// were "0,00003087554 ± 0,00000000090".
void PulsarWindowTest::massLossIsReadInAPowerOfTenOfItsOwn()
{
    KinematicCorrection kinematic;
    kinematic.terms = KinematicTerms{};
    kinematic.massLoss = Estimate{3.087554e-17L, 0.0009e-17L};
    const QStringList lines = KinematicLines(kinematic, QLocale::c());
    const auto line = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains(QStringLiteral("10⁻¹⁷")); });
    QVERIFY2(line != lines.end(), qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY2(line->contains(QStringLiteral("3.08755 ± 0.00090")), qPrintable(*line));
}

void PulsarWindowTest::testLinesGiveTheirVerdict()
{
    QFETCH(EffectTest, test);
    QFETCH(int, verdict);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    MassSolution solution;
    solution.masses = SolvedMasses{{1.4L, 0.01L}, {1.3L, 0.01L}, {2.7L, 0.01L}};
    solution.pair = KeyPair{"OMDOT", "GAMMA"};
    solution.tests = {test};
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const std::vector<ReadoutLine> lines = SolutionLines(solution, locale);
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [](const ReadoutLine& l) { return l.verdict && *l.verdict != Verdict::GivesMasses; });
    QVERIFY(line != lines.end());
    QCOMPARE(int(*line->verdict), verdict);
    QVERIFY2(line->text.startsWith(VerdictMark(*line->verdict)), qPrintable(line->text));
    for (const QString& part : shown)
        QVERIFY2(line->text.contains(part), qPrintable(part + QStringLiteral(" not in ") + line->text));
    for (const QString& part : notShown)
        QVERIFY2(!line->text.contains(part), qPrintable(part + QStringLiteral(" in ") + line->text));
    // The four verdicts' marks tell them apart without their colours.
    const QStringList marks{VerdictMark(Verdict::GivesMasses), VerdictMark(Verdict::Agrees),
                            VerdictMark(Verdict::Disagrees), VerdictMark(Verdict::NotATestYet)};
    QCOMPARE(QSet<QString>(marks.begin(), marks.end()).size(), 4);
}

// A failed test stands out from the others in the window: in bold and in
// its own colour. A refusal's message in the status bar goes with the next
// edit that is taken.
void PulsarWindowTest::failedTestStandsOutAndTheNextGoodEditClearsTheStatus()
{
    auto window = MadeUpWindow();
    auto* table = Child<QTableView>(window.get(), QStringLiteral("parameters"));
    const QString separator = window->locale().decimalPoint();
    TypeInto(table, Cell(table, "PBDOT", 1), QStringLiteral("-2") + separator + QStringLiteral("5E-13"));
    auto* readout = Child<SymbolReadout>(window.get(), QStringLiteral("readout"));
    const auto formatOf = [&](Verdict verdict) {
        for (QTextBlock block = readout->document()->begin(); block.isValid(); block = block.next())
            if (block.text().startsWith(VerdictMark(verdict)))
                return block.begin().fragment().charFormat();
        return QTextCharFormat();
    };
    const QTextCharFormat failed = formatOf(Verdict::Disagrees);
    QVERIFY2(failed.isValid(), qPrintable(window->ReadoutText()));
    QCOMPARE(failed.fontWeight(), int(QFont::Bold));
    QCOMPARE(failed.foreground().color(), SymbolReadout::VerdictColour(Verdict::Disagrees));
    QCOMPARE(formatOf(Verdict::GivesMasses).fontWeight(), int(QFont::Normal));
    QVERIFY(SymbolReadout::VerdictColour(Verdict::Disagrees) != SymbolReadout::VerdictColour(Verdict::Agrees));

    TypeInto(table, Cell(table, "OMDOT", 1), QStringLiteral("abc"));
    QVERIFY(!window->statusBar()->currentMessage().isEmpty());
    TypeInto(table, Cell(table, "OMDOT", 1), QStringLiteral("3"));
    QCOMPARE(window->statusBar()->currentMessage(), QString());
}

// At the size it opens with on a 1600 x 1000 screen, each built-in example
// shows its whole readout without scrolling, every line spaced as the next
// (a line with Ṗb's picture as much as one without), the chart its own
// legend beside the plot, the table its names whole; and the divider gives
// the chart all but a narrow panel, where the names still are whole.
void PulsarWindowTest::defaultSizeShowsReadoutAndLegend_data()
{
    QTest::addColumn<int>("example");
    for (std::size_t i = 0; i < PulsarExamples().size(); ++i)
        if (PulsarExamples()[i].inExamplesMenu)
            QTest::addRow("%s", qPrintable(PulsarExamples()[i].name)) << int(i);
}

void PulsarWindowTest::defaultSizeShowsReadoutAndLegend()
{
    QFETCH(int, example);
    auto window = ShownWindow(OpenExample(PulsarExamples()[std::size_t(example)]));
    window->FitTo(QSize(1600, 1000));
    auto* widget = Child<PulsarChartWidget>(window.get(), QStringLiteral("chart"));
    QTRY_VERIFY(widget->width() > 900);
    QCoreApplication::processEvents();
    auto* readout = Child<SymbolReadout>(window.get(), QStringLiteral("readout"));
    QVERIFY(readout->isVisible());
    QCOMPARE(readout->verticalScrollBar()->maximum(), 0);
    QVERIFY(readout->document()->size().height() <= readout->viewport()->height() + 1);
    // From each line's baseline to the next the same, wrapped or not, with
    // a symbol's picture (Ṗb in every example's) or without.
    QList<qreal> baselines;
    for (QTextBlock block = readout->document()->begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            baselines << block.layout()->position().y() + block.layout()->lineAt(i).y() + block.layout()->lineAt(i).ascent();
    QVERIFY(baselines.size() > 5);
    for (int i = 2; i < baselines.size(); ++i)
        QVERIFY2(std::fabs((baselines[i] - baselines[i - 1]) - (baselines[1] - baselines[0])) < 0.5,
                 qPrintable(QStringLiteral("line %1 at %2 after %3").arg(i).arg(baselines[i]).arg(baselines[i - 1])));
    const qreal spacing = baselines[1] - baselines[0];
    QVERIFY(!widget->Layout().legendColumn.isEmpty());
    QVERIFY2(LegendFitsBeside(window->Chart(), window->View(), widget->ChartArea()),
             qPrintable(QStringLiteral("chart %1 x %2").arg(widget->width()).arg(widget->height())));

    // The table's names whole: wrapped, never cut, in a row tall enough.
    auto* table = Child<QTableView>(window.get(), QStringLiteral("parameters"));
    const auto namesWhole = [table] {
        QCoreApplication::processEvents();
        const int width = table->columnWidth(ParameterTableModel::Name) - 8;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QString name = table->model()->index(row, ParameterTableModel::Name).data().toString();
            const QRect needed = table->fontMetrics().boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, name);
            QVERIFY2(needed.width() <= width && needed.height() <= table->rowHeight(row),
                     qPrintable(QStringLiteral("%1: %2 x %3 in %4 x %5").arg(name).arg(needed.width())
                                    .arg(needed.height()).arg(width).arg(table->rowHeight(row))));
        }
    };
    namesWhole();
    if (QTest::currentTestFailed())
        return;

    auto* panel = Child<QWidget>(window.get(), QStringLiteral("sidePanel"));
    auto* splitter = qobject_cast<QSplitter*>(panel->parentWidget());
    QVERIFY(splitter);
    // All the way to the right the panel keeps what its table needs, and
    // the chart has more than 1150 of the 1600 pixels (once 1100).
    splitter->setSizes({1600, 0});
    QVERIFY2(panel->width() < 450, qPrintable(QString::number(panel->width())));
    namesWhole();
    if (QTest::currentTestFailed())
        return;

    // Narrow, the readout wraps: a line's continuation stands indented under
    // its start, spaced as any other line.
    splitter->setSizes({420, 1180});
    QTRY_VERIFY(readout->width() < 450);
    QCoreApplication::processEvents();
    int wrapped = 0;
    for (QTextBlock block = readout->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 1; i < layout->lineCount(); ++i) {
            ++wrapped;
            QVERIFY(layout->lineAt(i).x() > layout->lineAt(0).x() + 5);
            const qreal step = layout->lineAt(i).y() + layout->lineAt(i).ascent() - layout->lineAt(i - 1).y()
                               - layout->lineAt(i - 1).ascent();
            QVERIFY2(std::fabs(step - spacing) < 0.5, qPrintable(QStringLiteral("%1 after %2").arg(step).arg(spacing)));
        }
    }
    QVERIFY(wrapped > 0);
}

// The parameter table writes units as the chart does: the degree sign, the
// year as "a" in German and "yr" in English, the Sun's sign for solar masses;
// the Double Pulsar's file gives each of them.
void PulsarWindowTest::tableWritesUnitsAsTheChart()
{
    auto window = DoublePulsarWindow();
    auto* table = Child<QTableView>(window.get(), QStringLiteral("parameters"));
    QCOMPARE(Cell(table, "OMDOT", ParameterTableModel::Unit).data().toString(), Expected("°/a", "°/yr"));
    QCOMPARE(Cell(table, "M2", ParameterTableModel::Unit).data().toString(), QStringLiteral("M☉"));
    QCOMPARE(Cell(table, "GAMMA", ParameterTableModel::Unit).data().toString(), QStringLiteral("s"));
    // Painted with the sign, not a missing glyph's box.
    QVERIFY(dynamic_cast<SymbolItemDelegate*>(table->itemDelegateForColumn(ParameterTableModel::Unit)));
}

// A chart widened (the window, or its divider) shows the legend beside the
// plot: where there is room at the plot's full size, and where the plot
// gives up a little of its side for it. The copy is then the screen's
// picture itself, cut where the legend ends.
void PulsarWindowTest::wideChartShowsItsLegendBesideThePlot_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<bool>("plotSmaller");
    QTest::newRow("room to spare") << 1900 << 800 << false;
    QTest::newRow("plot a little smaller") << 1700 << 1150 << true;
}

void PulsarWindowTest::wideChartShowsItsLegendBesideThePlot()
{
    QFETCH(int, windowWidth);
    QFETCH(int, windowHeight);
    QFETCH(bool, plotSmaller);
    auto window = MadeUpWindow();
    window->resize(windowWidth, windowHeight);
    auto* widget = Child<PulsarChartWidget>(window.get(), QStringLiteral("chart"));
    QTRY_VERIFY(widget->width() > 1000);
    Child<QComboBox>(window.get(), QStringLiteral("pair"))->setFocus(); // no focus frame on the chart
    const PulsarChartLayout layout = widget->Layout();
    QVERIFY(!layout.legendColumn.isEmpty());
    QCOMPARE(widget->ChartArea().height() < widget->height(), plotSmaller);
    // The plot keeps at least four fifths of the side the widget allows it.
    QVERIFY(layout.plot.height() >= 0.8 * pulsar_metrics::PlotSide / pulsar_metrics::PageHeight
                                        * std::min(widget->width(), widget->height()));
    window->CopyToClipboard();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    const QImage screen = ChartPixels(*window).convertToFormat(QImage::Format_RGB32);
    QVERIFY(copied.width() <= screen.width() && copied.height() <= screen.height());
    QCOMPARE(copied, screen.copy(copied.rect()));
    int legendInk = 0;
    for (int y = int(layout.legendColumn.top()); y < int(layout.legendColumn.bottom()); ++y)
        for (int x = int(layout.legendColumn.left()); x < int(layout.legendColumn.right()); ++x)
            legendInk += screen.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY2(legendInk > 500, "no legend beside the plot on the screen");
}

void PulsarWindowTest::unreadableFileSaysWhy_data()
{
    QTest::addColumn<QByteArray>("text"); // empty: no file at all
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("reason");
    QTest::newRow("bad number") << QByteArray("PB 0.5\nA1 2.0\nECC 0.1\nOMDOT 4.2 1 x\n") << "bad.par:4:" << "\"x\"";
    QTest::newRow("no period") << QByteArray("A1 2.0\nECC 0.1\n") << "bad.par:" << "PB";
    // What the window would put into an exported SVG's title, refused as the
    // command line refuses it.
    QTest::newRow("U+FFFF in the name") << QByteArray("PSRJ J0000\xef\xbf\xbf\nPB 0.5\nA1 2.0\nECC 0.1\n") << "bad.par:1:"
                                        << "U+FFFF";
    QTest::newRow("missing") << QByteArray() << "bad.par:" << "No such file";
}

void PulsarWindowTest::unreadableFileSaysWhy()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, where);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.par"));
    if (!text.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QVERIFY(OpenPulsarFiles({path}).isEmpty());
    QVERIFY(OpenPulsarWindows().isEmpty());
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains(where) && reports[0].contains(reason), qPrintable(reports[0]));
    QVERIFY(reports[0].contains(Expected("nicht geöffnet", "not be opened")));
}

void PulsarWindowTest::nonRegularFilesAreRefusedAtOnce()
{
    // A named pipe with no writer would hold the window forever.
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.par"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.par"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.par")));
    QVERIFY(OpenPulsarFiles({pipe, folder}).isEmpty());
    QCOMPARE(reports.size(), 2);
    QVERIFY2(reports[0].contains(pipe + QStringLiteral(": a named pipe")), qPrintable(reports[0]));
    QVERIFY2(reports[1].contains(folder + QStringLiteral(": Is a directory")), qPrintable(reports[1]));
}

void PulsarWindowTest::fileNamedInAnyBytesOpens()
{
    // "König.par" in Latin-1: its name is not UTF-8, as the command line hands it over.
    QTemporaryDir dir;
    const QByteArray name = QFile::encodeName(dir.path()) + "/K\xf6nig.par";
    std::FILE* file = std::fopen(name.constData(), "wb");
    QVERIFY(file);
    std::fputs("PSRJ J0000+0000\nPB 0.5\nA1 2.0\nECC 0.1\nOMDOT 4.2 1 0.1\nGAMMA 0.001 1 0.0001\n", file);
    std::fclose(file);
    const QStringList files = ParFileArguments({DecodeArgument(name.toStdString())});
    const QList<PulsarWindow*> opened = OpenPulsarFiles(files);
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join(QLatin1Char('\n'))));
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0]->windowTitle().contains(QStringLiteral("J0000+0000")));
}

void PulsarWindowTest::zoomingOutStaysAtPositiveMasses()
{
    auto window = ShownWindow(OpenExample(PulsarExamples()[0]));
    auto* chart = Child<PulsarChartWidget>(window.get(), QStringLiteral("chart"));
    // 900 notches out about the top right corner, which pulls the lower
    // ends down; in turns of 100 notches, each traced like one.
    const QPointF at = chart->Layout().plot.topRight() + QPointF(-1, 1);
    for (int turn = 0; turn < 9; ++turn) {
        QWheelEvent wheel(at, chart->mapToGlobal(at), {}, {0, -120 * 100}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart, &wheel);
    }
    const MassRange r = window->View().range;
    QVERIFY2(r.pulsarMin >= 0 && r.companionMin >= 0,
             qPrintable(QStringLiteral("%1, %2").arg(double(r.pulsarMin)).arg(double(r.companionMin))));
    QCOMPARE(double(r.pulsarMax - r.pulsarMin), double(WidestSpan));
    QCOMPARE(double(r.companionMax - r.companionMin), double(WidestSpan));
    // Dragged up and right the view stops at zero as well.
    const QPoint from = chart->Layout().plot.center().toPoint();
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(chart, from + QPoint(200, -200));
    QTest::mouseRelease(chart, Qt::LeftButton, {}, from + QPoint(200, -200));
    QCOMPARE(double(window->View().range.pulsarMin), 0.0);
    QCOMPARE(double(window->View().range.companionMin), 0.0);
}

void PulsarWindowTest::noMassesReasonInTheWindowsLanguage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one.par"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("PB 0.5\nA1 2.0\nECC 0.1\nOMDOT 4.2 1 0.1\n");
    file.close();
    auto window = ShownWindow(OpenParFile(path));
    QCOMPARE(window->ReadoutText(),
             Expected("Keine Massen: Weniger als zwei gemessene post-Kepler-Effekte: die Massen sind nicht zu finden.",
                      "No masses: fewer than two measured post-Keplerian effects: the masses cannot be found."));
}

void PulsarWindowTest::droppedFilesOpenWindows_data()
{
    QTest::addColumn<bool>("ontoClassic");
    QTest::newRow("onto the classic window") << true;
    QTest::newRow("onto a pulsar window") << false;
}

void PulsarWindowTest::droppedFilesOpenWindows()
{
    QFETCH(bool, ontoClassic);
    std::unique_ptr<TForm1> classic;
    std::unique_ptr<PulsarWindow> pulsar;
    QWidget* target = nullptr;
    if (ontoClassic) {
        classic = std::make_unique<TForm1>(ApplicationLanguage());
        classic->show();
        QVERIFY(QTest::qWaitForWindowExposed(classic.get()));
        target = classic->viewport();
    } else {
        pulsar = ShownWindow(OpenExample(PulsarExamples()[0]));
        target = pulsar.get();
    }
    const int before = OpenPulsarWindows().size();

    QMimeData words;
    words.setText(QStringLiteral("not a file"));
    QDragEnterEvent refused(QPoint(50, 50), Qt::CopyAction, &words, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &refused);
    QVERIFY(!refused.isAccepted());

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(MadeUpPar)});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QTRY_COMPARE(OpenPulsarWindows().size(), before + 1);
    bool found = false;
    for (PulsarWindow* w : OpenPulsarWindows())
        found |= w->windowTitle().contains(QLatin1String("J1234+5678"));
    QVERIFY(found);
    QVERIFY(reports.isEmpty());
}

void PulsarWindowTest::classicWindowOpensThePulsarWindow()
{
    TForm1 classic(ApplicationLanguage());
    classic.show();
    QVERIFY(QTest::qWaitForWindowExposed(&classic));
    auto* surface = classic.findChild<PlotSurface*>(QStringLiteral("PaintBox1"));
    const QList<QAction*> menu = surface->actions();
    QCOMPARE(menu.size(), 1);
    QCOMPARE(menu[0]->text(), Expected("Anderer Pulsar…", "Other pulsar…"));
    QCOMPARE(surface->contextMenuPolicy(), Qt::ActionsContextMenu);

    classic.activateWindow();
    QTest::keyClick(&classic, Qt::Key_O, Qt::ControlModifier);
    QTRY_COMPARE(OpenPulsarWindows().size(), 1);
    QVERIFY(OpenPulsarWindows()[0]->windowTitle().contains(QLatin1String("B1913+16")));
    QVERIFY(classic.isVisible());
}

// orbelin --catalogue (the desktop's action) opens the catalogue on its own,
// --example a catalogue entry's window with its mass ratio; a name the
// catalogue lacks opens nothing and says so.
void PulsarWindowTest::commandLineRequestsOpenTheirWindows()
{
    QVERIFY(OpenRequested({ProgramRequest::Catalogue, {}, {}}));
    QPointer<QWidget> catalogue;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("catalogue") && w->isVisible())
            catalogue = w;
    QVERIFY(catalogue);
    QVERIFY(OpenPulsarWindows().isEmpty());
    catalogue->close();
    QTRY_VERIFY(!catalogue);

    QVERIFY(OpenRequested({ProgramRequest::Example, QStringLiteral("J0737-3039A"), {}}));
    QCOMPARE(OpenPulsarWindows().size(), 1);
    QVERIFY(OpenPulsarWindows()[0]->windowTitle().contains(QLatin1String("J0737-3039A")));
    QVERIFY(OpenPulsarWindows()[0]->Document().massRatio);

    QVERIFY(!OpenRequested({ProgramRequest::Example, QStringLiteral("J9999+9999"), {}}));
    QCOMPARE(OpenPulsarWindows().size(), 1);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains(QLatin1String("J9999+9999")), qPrintable(reports[0]));
}

void PulsarWindowTest::exportsEachFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("PNG") << "chart.png" << QByteArray("\x89PNG");
    QTest::newRow("SVG") << "chart.svg" << QByteArray("<?xml");
    QTest::newRow("PDF") << "chart.PDF" << QByteArray("%PDF");
}

void PulsarWindowTest::exportsEachFormat()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    auto window = MadeUpWindow();
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(window->ExportTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith(start));
    if (name.endsWith(QLatin1String(".png"))) {
        // The same drawing as on the screen, and the legend.
        ExpectTheScreensChart(QImage::fromData(bytes), *window);
        if (QTest::currentTestFailed())
            return;
    }
    if (name.endsWith(QLatin1String(".svg"))) {
        QVERIFY(bytes.contains("<svg") && bytes.contains("J1234+5678"));
        // As large as the picture: the page holds the legend, and no empty strip.
        const QSizeF area = AreaWithLegendBeside(window->Chart(), window->View(),
                                                 QSizeF(Child<PulsarChartWidget>(window.get(), QStringLiteral("chart"))->size()), 1);
        QVERIFY2(bytes.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(area.width()).arg(area.height()).toLatin1()),
                 bytes.left(600).constData());
    }
    QVERIFY(reports.isEmpty());

    QVERIFY(!window->ExportTo(dir.filePath(QStringLiteral("chart.txt"))));
    QCOMPARE(reports.size(), 1);
}

// The export is written as orbelin-chart writes: beside the old file, then
// renamed over it. Here a file size limit stops the write half-way; the
// window itself ignores SIGXFSZ, so that the limit is an export's error and
// not the window's end.
void PulsarWindowTest::failedExportKeepsTheOldFileAndSaysWhy()
{
    auto window = MadeUpWindow();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.png"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old chart\n") == 10);
    old.close();

    rlimit limit;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = 4096;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool written = window->ExportTo(path);
    ::setrlimit(RLIMIT_FSIZE, &before);

    QVERIFY(!written);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old chart\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("old.png")});
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains(path) && reports[0].contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(reports[0]));
}

// Answers the export dialog with a name, and the question that may follow
// with the given button; the question's text is kept.
struct ExportDialogAnswers {
    QString name;
    QMessageBox::StandardButton answer;
    QStringList questions;
};

static void ExportThroughTheDialog(PulsarWindow& window, ExportDialogAnswers& answers)
{
    QTimer answering;
    bool named = false;
    QObject::connect(&answering, &QTimer::timeout, [&answers, &named] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !named) {
            named = true;
            // Typed, as a user types it.
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            edit->setText(answers.name);
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (dialog) {
            dialog->reject(); // back after a "no": the name was answered once
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            answers.questions << box->text();
            box->button(answers.answer)->click();
        }
    });
    answering.start(20);
    // The menu's entry, as Ctrl+E reaches it.
    for (QAction* action : window.findChildren<QAction*>())
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_E))
            action->trigger();
    QVERIFY(named);
}

// Typed without its extension, the name is asked about as the file it
// becomes: "notes" is "notes.png", and "notes" itself is never touched.
void PulsarWindowTest::exportAsksAboutTheFileItWrites()
{
    auto window = MadeUpWindow();
    QTemporaryDir dir;
    for (const char* name : {"notes", "notes.png"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(name) > 0);
    }
    const auto contents = [&dir](const char* name) {
        QFile file(dir.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    ExportDialogAnswers keep{dir.filePath(QStringLiteral("notes")), QMessageBox::No, {}};
    ExportThroughTheDialog(*window, keep);
    QCOMPARE(keep.questions.size(), 1);
    QVERIFY2(keep.questions[0].contains(dir.filePath(QStringLiteral("notes.png"))), qPrintable(keep.questions[0]));
    QCOMPARE(contents("notes.png"), QByteArray("notes.png"));

    ExportDialogAnswers replace{dir.filePath(QStringLiteral("notes")), QMessageBox::Yes, {}};
    ExportThroughTheDialog(*window, replace);
    QCOMPARE(replace.questions.size(), 1);
    QVERIFY(contents("notes.png").startsWith("\x89PNG"));
    QCOMPARE(contents("notes"), QByteArray("notes"));
    QVERIFY(reports.isEmpty());
}

void PulsarWindowTest::copiesTheChartAsShown()
{
    auto window = MadeUpWindow();
    window->CopyToClipboard();
    ExpectTheScreensChart(QGuiApplication::clipboard()->image(), *window);
}

// Most of the made-up system's bands are far thinner than a locus's line
// at the whole view: the screen leaves them out, a vector file (which a
// viewer may magnify) keeps every one.
void PulsarWindowTest::filesKeepTheBandsTheScreenLeavesOut()
{
    auto window = MadeUpWindow();
    const auto hasBand = [](const PulsarLocus& l) { return !l.band.lower.empty() || !l.band.upper.empty(); };
    const std::vector<PulsarLocus>& shown = window->Chart().loci;
    // Those of OMDOT and GAMMA; PBDOT's, at 0.7 percent, shows.
    QCOMPARE(std::count_if(shown.begin(), shown.end(), hasBand), 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.svg"));
    QVERIFY(window->ExportTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    // A band is its locus's colour at a quarter strength; the three effects' each.
    for (const PulsarLocus& locus : shown) {
        if (locus.effect.constraint->kind != ConstraintKind::Locus)
            continue;
        const QByteArray band = "fill=\"" + ColourOf(*locus.effect.constraint).name().toLatin1() + "\" fill-opacity=\"0.25";
        QVERIFY2(svg.contains(band), locus.effect.constraint->key);
    }
}

void PulsarWindowTest::tabOrderFollowsTheScreen()
{
    auto window = MadeUpWindow();
    auto* chart = Child<PulsarChartWidget>(window.get(), QStringLiteral("chart"));
    chart->setFocus();
    QStringList visited;
    QWidget* at = chart;
    QPoint previous(-1, -1);
    const QWidget* panel = Child<QWidget>(window.get(), QStringLiteral("sidePanel"));
    bool inPanel = false;
    for (int i = 0; i < 30; ++i) {
        QVERIFY2(at->isVisible(), qPrintable(at->objectName()));
        const QString spoken = at->accessibleName();
        QVERIFY2(!spoken.isEmpty(), qPrintable(QStringLiteral("no accessible name: ") + at->objectName()));
        // Down the chart's column, then down the side panel beside it,
        // never back up within either nor back to the chart's column.
        const QPoint place = at->mapTo(window.get(), QPoint(0, 0));
        if (at != chart) {
            if (!inPanel && panel->isAncestorOf(at)) {
                inPanel = true;
                previous = QPoint(-1, -1);
            }
            QVERIFY2(inPanel == panel->isAncestorOf(at), qPrintable(at->objectName()));
            QVERIFY2(place.y() >= previous.y(), qPrintable(at->objectName()));
            previous = place;
        }
        visited << at->objectName();
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == chart)
            break;
    }
    const QStringList expected{"chart", "pair", "readout", "zoomCrossing", "home", "legend-OMDOT", "legend-GAMMA",
                               "legend-PBDOT", "legend-mass-function", "bands", "parameters"};
    QCOMPARE(visited, expected); // Zurücksetzen is off until something is edited
}

void PulsarWindowTest::wordsInTheRunsLanguageAndInTheFont()
{
    auto window = ShownWindow(OpenExample(PulsarExamples()[1]));
    const QList<QAction*> menus = window->menuBar()->actions();
    QCOMPARE(menus[0]->text(), Expected("&Datei", "&File"));
    QCOMPARE(menus[1]->text(), Expected("&Ansicht", "&View"));
    QVERIFY(window->ReadoutText().contains(Expected("Begleiter", "Companion")));
    QVERIFY(Child<QCheckBox>(window.get(), QStringLiteral("legend-OMDOT"))->text().contains(
        Expected("Periastrondrehung", "periastron advance")));

    // What the window writes, the bundled face can draw: the readout's
    // words and marks as they are, its symbols and powers of ten as set.
    QStringList texts{window->windowTitle()};
    for (const TextRun& run : WithSymbolsSet(window->ReadoutText()))
        texts << run.text;
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        texts << box->text();
    auto* pairs = Child<QComboBox>(window.get(), QStringLiteral("pair"));
    for (int i = 0; i < pairs->count(); ++i)
        texts << pairs->itemText(i);
    auto* table = Child<QTableView>(window.get(), QStringLiteral("parameters"));
    for (int row = 0; row < table->model()->rowCount(); ++row)
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            const QString text = table->model()->index(row, column).data().toString();
            // The units' column paints its Sun sign itself, and the numbers'
            // their powers of ten: their letters are the rest.
            if (column == ParameterTableModel::Name)
                texts << text;
            else
                for (const TextRun& run : WithSymbolsSet(text))
                    texts << run.text;
        }
    const QFontMetrics face(window->font());
    QCOMPARE(window->font().family(), QStringLiteral("Liberation Sans"));
    for (const QString& text : texts)
        for (const char32_t c : text.toUcs4())
            QVERIFY2(c == '\n' || face.inFontUcs4(c),
                     qPrintable(QStringLiteral("U+%1 in %2").arg(uint(c), 4, 16, QLatin1Char('0')).arg(text)));
}

// B1913+16 opens with its decay less the Shklovskii and Galactic terms
// (Weisberg & Huang 2016: 0.9983 +- 0.0016), the terms in the readout; the
// distance is a row of the table, and the View menu compares as observed.
void PulsarWindowTest::decayIsCorrectedForTheMotionByDefault()
{
    auto window = ShownWindow(OpenExample(PulsarExamples()[0]));
    const auto ratio = [&] {
        for (const EffectTest& t : window->Solution().tests)
            if (t.key == "PBDOT" && t.ratio)
                return double(t.ratio->value);
        return 0.0;
    };
    QVERIFY(window->Solution().periodDecayCorrected);
    QVERIFY2(std::fabs(ratio() - 0.9983) < 0.0016, qPrintable(window->ReadoutText()));
    QVERIFY(window->Chart().corrections.pbdotCorrection);
    QVERIFY2(window->ReadoutText().contains(QStringLiteral("Shklovskii")), qPrintable(window->ReadoutText()));
    // At first order its decay matches general relativity's again near 18.7
    // kpc: the readout gives that root too.
    window->findChild<QAction*>(QStringLiteral("firstOrder"))->setChecked(true);
    QCOMPARE(window->Solution().kinematic.kinematicDistances.size(), std::size_t(2));
    const QString readout = window->ReadoutText();
    QVERIFY2((readout.contains(QStringLiteral("weitere Lösung")) || readout.contains(QStringLiteral("another root"))) &&
                 (readout.contains(QStringLiteral("18,7")) || readout.contains(QStringLiteral("18.7"))),
             qPrintable(readout));

    // A nearer pulsar has a smaller Galactic term: the ratio moves.
    auto* table = Child<QTableView>(window.get(), QStringLiteral("parameters"));
    const double before = ratio();
    TypeInto(table, Cell(table, "DIST", 1), QStringLiteral("4"));
    QVERIFY(window->Document().Edited());
    QCOMPARE(double(window->Document().distance->value), 4.0);
    QVERIFY(ratio() != before);

    QAction* observed = window->findChild<QAction*>(QStringLiteral("compareAsObserved"));
    QVERIFY(observed && observed->isCheckable() && !observed->isChecked());
    observed->trigger();
    QVERIFY(!window->Solution().periodDecayCorrected);
    // As observed, the test of the uncorrected decay: 1.0085.
    QVERIFY2(std::fabs(ratio() - 1.0085) < 0.001, qPrintable(window->ReadoutText()));
    QTRY_VERIFY(!window->Chart().corrections.pbdotCorrection);
}

ORBELIN_WIDGET_TEST_MAIN(PulsarWindowTest)
#include "pulsar_window_test.moc"
