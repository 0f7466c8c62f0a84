// The readout over the chart: the text for a pixel in each state, and the
// window's tooltip on the plot surface. Run in German and in English. The
// expected masses are worked out by hand from the chart's scale: the pen
// draws a point on its pixel and the next, so pixel (x, y) shows the masses
// ((x - 0.5) / 185, (555.5 - y) / 185).
#include "app/classic/hover_readout.h"
#include "form_fixture.h"
#include "render/classic/chart_panel.h"
#include "widget_test_main.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

// Expected texts are written with a decimal comma, the German ones as the
// window's source, the English ones as translated.
QString ExpectedText(const char* german, const char* english)
{
    return Expected(german, english).replace(QLatin1Char(','), ExpectedSeparator());
}

// A chart whose advance line and time-dilation curve cross at m1 = 1.2,
// m2 = 0.8: raster position (222, 407), which pixel (222, 407) shows.
MassReadout CrossingAt1point2And0point8(std::optional<long double> decayRatio)
{
    MassReadout readout;
    readout.advanceTimeDilation = CrossingMasses{{1.2L, 0}, {0.8L, 0}};
    if (decayRatio)
        readout.decayRatio = Estimate{*decayRatio, 0};
    return readout;
}

const char* const CrossingGerman = "Schnittpunkt von \"Omega Punkt\" und \"gamma\"\n"
                                   "Pulsar-Masse: 1,2000 Sonnenmassen\n"
                                   "Partner-Masse: 0,8000 Sonnenmassen";
const char* const CrossingEnglish = "Crossing of \"omega dot\" and \"gamma\"\n"
                                    "Pulsar mass: 1.2000 solar masses\n"
                                    "Companion mass: 0.8000 solar masses";

} // namespace

Q_DECLARE_METATYPE(ReadoutState)

class HoverTest : public QObject {
    Q_OBJECT
    FormFixture f;

    // What the plot surface's tooltip shows with the pointer on the raster
    // pixel; empty when none shows.
    QString TipAt(QPoint pixel)
    {
        QToolTip::hideText();
        QWidget* surface = f.Surface();
        QHelpEvent help(QEvent::ToolTip, pixel, surface->mapToGlobal(pixel));
        QApplication::sendEvent(surface, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

private slots:
    void init() { f.SetUp(); }
    void cleanup()
    {
        QToolTip::hideText();
        f.TearDown();
    }

    void textForPixelAndState_data();
    void textForPixelAndState();
    void measuredChartReadsItsCrossing();
    void nothingBeforeAnyRedraw();
    void nothingAfterAFaultUntilARedrawCompletes();
    void nothingWhileTheInfoPanelCoversTheChart();
    void tooltipLeavesTheChartAsItIs();
};

void HoverTest::textForPixelAndState_data()
{
    QTest::addColumn<ReadoutState>("state");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("text");
    const ReadoutState plain{false, MassReadout{}};
    const ReadoutState crossing{false, CrossingAt1point2And0point8(0.9987L)};
    auto masses = [](const char* m1, const char* m2) {
        return ExpectedText(qPrintable(QStringLiteral("Pulsar-Masse: %1 Sonnenmassen\nPartner-Masse: %2 Sonnenmassen")
                                           .arg(QLatin1String(m1), QLatin1String(m2))),
                            qPrintable(QStringLiteral("Pulsar mass: %1 solar masses\nCompanion mass: %2 solar masses")
                                           .arg(QLatin1String(m1), QLatin1String(m2))));
    };
    const QString withRatio = ExpectedText(
        (QByteArray(CrossingGerman) + "\nBahnzerfall gemessen / vorhergesagt: 0,999").constData(),
        (QByteArray(CrossingEnglish) + "\nOrbital decay measured / predicted: 0.999").constData());

    QTest::addRow("masses, exact") << plain << QPoint(93, 278) << masses("0,500", "1,500");
    QTest::addRow("masses, beside the major lines") << plain << QPoint(186, 371) << masses("1,003", "0,997");
    QTest::addRow("top left corner reads the edges") << plain << QPoint(0, 0) << masses("0,000", "3,000");
    QTest::addRow("bottom right corner") << plain << QPoint(554, 554) << masses("2,992", "0,008");
    QTest::addRow("right of the raster") << plain << QPoint(555, 10) << QString();
    QTest::addRow("above the raster") << plain << QPoint(10, -1) << QString();
    QTest::addRow("no crossing in the chart") << plain << QPoint(222, 407) << masses("1,197", "0,803");
    QTest::addRow("on the crossing") << crossing << QPoint(222, 407) << withRatio;
    QTest::addRow("within reach to the right") << crossing << QPoint(225, 407) << withRatio;
    QTest::addRow("within reach below") << crossing << QPoint(222, 410) << withRatio;
    QTest::addRow("out of reach to the right") << crossing << QPoint(226, 407) << masses("1,219", "0,803");
    QTest::addRow("out of reach below") << crossing << QPoint(222, 411) << masses("1,197", "0,781");
    MassReadout uncertain = CrossingAt1point2And0point8(0.9987L);
    uncertain.advanceTimeDilation->pulsarMass.sigma = 0.00059L;
    uncertain.advanceTimeDilation->companionMass.sigma = 0.00027L;
    uncertain.decayRatio->sigma = 0.0021L;
    QTest::addRow("crossing with sigmas, to the value's decimals")
        << ReadoutState{false, uncertain} << QPoint(222, 407)
        << ExpectedText("Schnittpunkt von \"Omega Punkt\" und \"gamma\"\n"
                        "Pulsar-Masse: 1,2000 ± 0,0006 Sonnenmassen\n"
                        "Partner-Masse: 0,8000 ± 0,0003 Sonnenmassen\n"
                        "Bahnzerfall gemessen / vorhergesagt: 0,999 ± 0,002",
                        "Crossing of \"omega dot\" and \"gamma\"\n"
                        "Pulsar mass: 1.2000 ± 0.0006 solar masses\n"
                        "Companion mass: 0.8000 ± 0.0003 solar masses\n"
                        "Orbital decay measured / predicted: 0.999 ± 0.002");
    QTest::addRow("crossing without a predicted decay")
        << ReadoutState{false, CrossingAt1point2And0point8(std::nullopt)} << QPoint(222, 407)
        << ExpectedText(CrossingGerman, CrossingEnglish);
    QTest::addRow("before any redraw or after a fault") << ReadoutState{false, std::nullopt} << QPoint(222, 407)
                                                         << QString();
    QTest::addRow("info panel over the chart") << ReadoutState{true, crossing.chart} << QPoint(222, 407)
                                                << QString();
}

void HoverTest::textForPixelAndState()
{
    QFETCH(ReadoutState, state);
    QFETCH(QPoint, pixel);
    QFETCH(QString, text);
    QCOMPARE(HoverText(pixel, state, ExpectedSeparator()), text);
}

// With the measured values the advance line and the time-dilation curve cross
// at m1 = 1.4403, m2 = 1.3888 (solved independently by bisection of the
// relations in double precision), where the corrected decay 2.400 is 0.999 of
// the predicted 2.4028: raster position (266.46, 298.07), shown by pixel
// (267, 299). The digits know each value to half a unit of their last digit
// and the Galactic correction to 0.005: the masses to 0.0006 and 0.0003, the
// ratio to 0.002 (as orbelin-chart --solve without sigmas reports them), so
// the readout does not claim a precision the window does not have.
void HoverTest::measuredChartReadsItsCrossing()
{
    for (const char* reset : {"Button9", "Button8", "Button10"})
        f.Press(reset);
    f.Press("Button5");
    QCOMPARE(TipAt({267, 299}), ExpectedText("Schnittpunkt von \"Omega Punkt\" und \"gamma\"\n"
                                             "Pulsar-Masse: 1,4403 ± 0,0006 Sonnenmassen\n"
                                             "Partner-Masse: 1,3888 ± 0,0003 Sonnenmassen\n"
                                             "Bahnzerfall gemessen / vorhergesagt: 0,999 ± 0,002",
                                             "Crossing of \"omega dot\" and \"gamma\"\n"
                                             "Pulsar mass: 1.4403 ± 0.0006 solar masses\n"
                                             "Companion mass: 1.3888 ± 0.0003 solar masses\n"
                                             "Orbital decay measured / predicted: 0.999 ± 0.002"));
    QCOMPARE(TipAt({93, 278}), ExpectedText("Pulsar-Masse: 0,500 Sonnenmassen\nPartner-Masse: 1,500 Sonnenmassen",
                                            "Pulsar mass: 0.500 solar masses\nCompanion mass: 1.500 solar masses"));
}

void HoverTest::nothingBeforeAnyRedraw()
{
    f.Press("Button5");
    QCOMPARE(TipAt({267, 299}), QString());
    QCOMPARE(TipAt({93, 278}), QString());
}

// The screen keeps the last complete chart after a fault, but its numbers no
// longer belong to the digits: the readout waits for a complete redraw.
void HoverTest::nothingAfterAFaultUntilARedrawCompletes()
{
    f.Press("Button5");
    f.Press("Button1");
    QVERIFY(!TipAt({93, 278}).isEmpty());
    f.SetDigits(E_SPINNERS, {0, 0, 0, 0});
    f.Press("Button1");
    QCOMPARE(f.reports.size(), 1);
    QCOMPARE(TipAt({93, 278}), QString());
    f.Press("Button1"); // faults again
    QCOMPARE(TipAt({93, 278}), QString());
    f.Press("Button7"); // e back: complete
    QVERIFY(!TipAt({93, 278}).isEmpty());
}

// The panel lies over the surface, so the pointer cannot reach it; asked all
// the same, the surface shows nothing.
void HoverTest::nothingWhileTheInfoPanelCoversTheChart()
{
    f.Press("Button1");
    const QPoint onChart = f.Surface()->mapTo(f.Get("Form1Client"), QPoint(93, 278));
    QVERIFY(f.Get("Form1Client")->childAt(onChart) != f.Surface());
    QCOMPARE(TipAt({93, 278}), QString());
    f.Press("Button5");
    QCOMPARE(f.Get("Form1Client")->childAt(onChart), f.Surface());
    QVERIFY(!TipAt({93, 278}).isEmpty());
    f.Press("Button2");
    QCOMPARE(TipAt({93, 278}), QString());
}

void HoverTest::tooltipLeavesTheChartAsItIs()
{
    QList<QImage> placed;
    f.form->SetClipboardSink([&](const QImage& i) { placed << i; });
    f.Press("Button5");
    f.Press("Button1");
    const QImage plot = f.form->PlotBitmap();
    const QImage panel = f.ChartPanelOnScreen();
    const int copies = f.copies->size();
    QVERIFY(!TipAt({267, 299}).isEmpty());
    QCOMPARE(f.form->PlotBitmap(), plot);
    QCOMPARE(f.ChartPanelOnScreen(), panel);
    f.Press("Button4");
    QCOMPARE(placed.size(), 1);
    QCOMPARE(placed[0], ComposeChartPanel(plot, ExpectedLanguage()));
    QCOMPARE(f.copies->size(), copies); // no redraw, no copy
}

ORBELIN_WIDGET_TEST_MAIN(HoverTest)
#include "hover_test.moc"
