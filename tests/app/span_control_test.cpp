// The pulsar window's timing span: the slider projects every sigma from the
// file's ten years, the chart keeps its range while the bands narrow, the
// decay becomes a test, and back at the file's span everything is as opened.
#include "app/pulsar/par_opening.h"
#include "app/pulsar/pulsar_window.h"
#include "app/pulsar/pulsar_windows.h"
#include "physics/test_deviation.h"
#include "pulsar_window_test_case.h"
#include "widget_test_main.h"

#include <QLabel>
#include <QSlider>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<PulsarWindow> OpenedWindow(const char* fixture)
{
    auto window = MakePulsarWindow(std::get<PulsarDocument>(
        OpenParFile(QStringLiteral(ORBELIN_TEST_FIXTURES "/") + QLatin1String(fixture))));
    window->show();
    return window;
}

std::optional<Verdict> decayVerdict(const PulsarWindow& window)
{
    for (const EffectTest& test : window.Solution().tests)
        if (test.key == "PBDOT")
            return VerdictOf(test);
    return std::nullopt;
}

} // namespace

class SpanControlTest : public PulsarWindowTestCase {
    Q_OBJECT
private slots:
    void projectsTheSigmasAndKeepsTheRange();
    void hiddenWithoutASpan();
};

void SpanControlTest::projectsTheSigmasAndKeepsTheRange()
{
    auto window = OpenedWindow("timed_ten_years.par");
    auto* slider = window->findChild<QSlider*>(QStringLiteral("span"));
    QVERIFY(slider && slider->isVisible());
    const QString fileWords = window->findChild<QLabel*>(QStringLiteral("spanWords"))->text();
    const long double fileSigma = window->Solution().masses->pulsarMass.sigma;
    const MassRange range = window->View().range;
    QCOMPARE(decayVerdict(*window), std::optional(Verdict::NotATestYet));
    // At its 1e-12 the decay is a test after 10 (3e-12 / 2.7431e-13)^(2/5) =
    // 26.0 years, which the readout says.
    QVERIFY2(window->ReadoutText().contains(QStringLiteral(" 26 ")), qPrintable(window->ReadoutText()));

    // Position 1 is the eleventh year, so 30 is the fortieth: four times the
    // file's span, an eighth of the masses' sigma (they rest on omegaDot and
    // gamma, which go as T^(-3/2)), and a decay measured 32 times closer.
    slider->setValue(30);
    QCOMPARE(double(*window->Document().spanYears), 40.0);
    QVERIFY(std::fabs(double(window->Solution().masses->pulsarMass.sigma / fileSigma) - 0.125) < 1e-3);
    QCOMPARE(decayVerdict(*window), std::optional(Verdict::Agrees));
    QCOMPARE(window->View().range.pulsarMax, range.pulsarMax);
    QCOMPARE(window->View().range.companionMax, range.companionMax);
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("spanWords"))->text() != fileWords);
    // The table keeps the file's values and sigmas: only what is shown is projected.
    QCOMPARE(double(window->Document().system[ParameterId::OrbitalPeriodDecay]->sigma), 1e-12);

    slider->setValue(0);
    QVERIFY(!window->Document().spanYears);
    QCOMPARE(double(window->Solution().masses->pulsarMass.sigma), double(fileSigma));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("spanWords"))->text(), fileWords);
}

void SpanControlTest::hiddenWithoutASpan()
{
    auto window = OpenedWindow("made_up.par");
    QVERIFY(!window->findChild<QSlider*>(QStringLiteral("span"))->isVisible());
}

ORBELIN_WIDGET_TEST_MAIN(SpanControlTest)
#include "span_control_test.moc"
