// How a test sharpens in the pulsar window: the timing span's slider
// projects every sigma from the file's ten years, the chart keeping its
// range while the bands narrow, until the decay becomes a test; and an
// example steps through the papers that timed it, its range kept too.
#include "app/pulsar/par_opening.h"
#include "app/pulsar/pulsar_window.h"
#include "app/pulsar/pulsar_windows.h"
#include "catalogue/catalogue.h"
#include "physics/test_deviation.h"
#include "pulsar_window_test_case.h"
#include "widget_test_main.h"

#include <QComboBox>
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
    void anExampleStepsThroughItsPapers();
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

// The Double Pulsar as Kramer et al. timed it after two and a half years
// (2006) and after sixteen (2021): the paper's values, its masses' larger
// sigma, and the same range.
void SpanControlTest::anExampleStepsThroughItsPapers()
{
    const CatalogueEntry* entry = FindCatalogueEntry(QStringLiteral("J0737-3039A"));
    QVERIFY(entry && entry->epochs.size() == 2);
    auto window = MakePulsarWindow(std::get<PulsarDocument>(OpenExample(*entry)));
    window->show();
    auto* epochs = window->findChild<QComboBox*>(QStringLiteral("epoch"));
    QVERIFY(epochs);
    QCOMPARE(epochs->count(), 2);
    QCOMPARE(epochs->currentIndex(), 1); // the entry's own, the newest
    window->ZoomToCrossing();
    const MassRange range = window->View().range;
    const long double sigma2021 = window->Solution().masses->pulsarMass.sigma;

    window->ShowEpoch(0);
    QVERIFY(QString::fromStdString(window->Document().paper).contains(QLatin1String("2006")));
    QCOMPARE(double(window->Document().system[ParameterId::PeriastronAdvance]->value), 16.89947);
    // Kramer et al. 2006: m_A = 1.3381(7), ours from omegaDot and s.
    QVERIFY(std::fabs(double(window->Solution().masses->pulsarMass.value) - 1.3381) < 2 * 0.0009);
    QVERIFY(window->Solution().masses->pulsarMass.sigma > 10 * sigma2021);
    QCOMPARE(double(window->View().range.pulsarMin), double(range.pulsarMin));
    QCOMPARE(double(window->View().range.companionMax), double(range.companionMax));

    window->ShowEpoch(1);
    QCOMPARE(double(window->Solution().masses->pulsarMass.sigma), double(sigma2021));
}

ORBELIN_WIDGET_TEST_MAIN(SpanControlTest)
#include "span_control_test.moc"
