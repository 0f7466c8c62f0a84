#include "render/chart_pictures.h"

#include "assets/pictures.h"
#include "physics/chart_geometry.h"
#include "render/tick_glyphs.h"

#include <QPainter>

namespace {

const QColor Black(0, 0, 0);

// The anti-aliased axis titles are the one part of the frame that a font
// draws. They are stored finished, on the frame's light grey field, so that
// every machine shows the same pixels.
QImage buildFramePicture(Language language)
{
    QImage frame = FrameTitlesPicture(language);

    // A one-pixel outline around the chart area; with the grid's own border
    // the chart gets a black frame two pixels thick.
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, false);
    using namespace chart;
    const int outline = PlotSize + 2;
    painter.fillRect(PlotLeft - 1, PlotTop - 1, outline, 1, Black);
    painter.fillRect(PlotLeft - 1, PlotTop + PlotSize, outline, 1, Black);
    painter.fillRect(PlotLeft - 1, PlotTop - 1, 1, outline, Black);
    painter.fillRect(PlotLeft + PlotSize, PlotTop - 1, 1, outline, Black);
    painter.drawImage(PlotLeft, PlotTop, GridPicture());
    painter.end();

    PaintTickLabels(frame);
    return frame;
}

} // namespace

QImage FramePicture(Language language)
{
    if (language == Language::English) {
        static const QImage english = buildFramePicture(Language::English);
        return english;
    }
    static const QImage german = buildFramePicture(Language::German);
    return german;
}
