#include "render/classic/chart_pictures.h"

#include "assets/pictures.h"
#include "render/chart_geometry.h"
#include "render/classic/tick_glyphs.h"

#include <QPainter>

namespace {

// The anti-aliased axis titles are the one part of the frame that a font
// draws. They are stored finished, on the frame's light grey field, so that
// every machine shows the same pixels.
QImage buildFramePicture(Language language)
{
    QImage frame = FrameTitlesPicture(language);

    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const PixelBlock& block : PlotOutlineBlocks())
        painter.fillRect(block.pixels, QColor::fromRgb(block.colour));
    painter.drawImage(chart::PlotLeft, chart::PlotTop, GridPicture());
    painter.end();

    PaintTickLabels(frame);
    return frame;
}

} // namespace

const std::vector<PixelBlock>& PlotOutlineBlocks()
{
    using namespace chart;
    constexpr QRgb Black = qRgb(0, 0, 0);
    constexpr int left = PlotLeft - 1, top = PlotTop - 1, right = PlotLeft + PlotSize, bottom = PlotTop + PlotSize;
    static const std::vector<PixelBlock> blocks{
        {QRect(QPoint(left, top), QPoint(right, top)), Black},
        {QRect(QPoint(left, bottom), QPoint(right, bottom)), Black},
        {QRect(QPoint(left, top), QPoint(left, bottom)), Black},
        {QRect(QPoint(right, top), QPoint(right, bottom)), Black},
    };
    return blocks;
}

QImage FramePicture(Language language)
{
    if (language == Language::English) {
        static const QImage english = buildFramePicture(Language::English);
        return english;
    }
    static const QImage german = buildFramePicture(Language::German);
    return german;
}
