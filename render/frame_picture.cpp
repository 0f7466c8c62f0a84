#include "render/chart_pictures.h"

#include "render/tick_glyphs.h"

#include <QPainter>

namespace {

const QColor Black(0, 0, 0);
constexpr QRgb FieldGrey = qRgb(212, 212, 212);

// The anti-aliased axis titles are the one part of the frame that a font
// draws. They are stored finished (on the frame's light grey field) so that
// every machine shows the same pixels; assets/tools/make_frame_titles.cpp
// renders them.
QImage titleLayer()
{
    QImage titles(QStringLiteral(":/chart/frame_titles.png"));
    if (titles.size() != QSize(600, 600)) {
        // Only a broken build lacks the resource; keep the frame usable.
        titles = QImage(600, 600, QImage::Format_RGB32);
        titles.fill(FieldGrey);
    }
    return titles.convertToFormat(QImage::Format_RGB32);
}

QImage buildFramePicture()
{
    QImage frame = titleLayer();

    // A one-pixel outline around the chart area; with the grid's own border
    // the chart gets a black frame two pixels thick.
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(39, 4, 557, 1, Black);
    painter.fillRect(39, 560, 557, 1, Black);
    painter.fillRect(39, 4, 1, 557, Black);
    painter.fillRect(595, 4, 1, 557, Black);
    painter.drawImage(40, 5, GridPicture());
    painter.end();

    PaintTickLabels(frame);
    return frame;
}

} // namespace

QImage FramePicture()
{
    static const QImage frame = buildFramePicture();
    return frame;
}
