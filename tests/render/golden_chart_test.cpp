// The full 600 x 600 chart panel at the measured values against a stored
// image, to catch unintended changes anywhere in it. The other tests assert
// each property of the picture on its own; this one only says "something
// changed". After an intended change, replace the golden image with the
// actual one the failing test writes next to the test binary.
#include "render/classic/chart_panel.h"
#include "render/classic/chart_rasters.h"
#include "render/classic/redraw.h"

#include "params/quantity.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

TEST(GoldenChart, MeasuredValuesPanelIsUnchanged)
{
    const QImage golden = QImage(QStringLiteral(ORBELIN_RENDER_GOLDEN_DIR "/chart_measured.png"))
                              .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(golden.isNull()) << "golden image missing";

    QImage plot = CreateChartRasters().plotBitmap;
    RedrawDiagram(
        plot, [](QuantityId q) { return ComposeQuantity(q, MeasuredDigits(q)); },
        [](const QImage&) {});
    const QImage panel = ComposeChartPanel(plot);
    if (panel != golden) {
        const QString actual = QDir::current().filePath(QStringLiteral("chart_measured.actual.png"));
        panel.save(actual);
        FAIL() << "the chart differs from the golden image; actual written to "
               << actual.toStdString();
    }
}

} // namespace
