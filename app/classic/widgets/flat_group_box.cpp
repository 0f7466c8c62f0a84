#include "app/classic/widgets/flat_group_box.h"

#include "app/classic_look.h"

#include <QPainter>

namespace {
constexpr int CaptionLeft = 8;
constexpr int CaptionHeight = 16;          // one text line of the caption font
constexpr int FrameTop = CaptionHeight / 2 - 1;
} // namespace

FlatGroupBox::FlatGroupBox(const QString& caption, const QColor& colour, QWidget* parent)
    : QWidget(parent), caption_(caption), colour_(colour), captionColour_(0xC0, 0xC0, 0xC0)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setFont(ClassicLook::CaptionFont());
}

void FlatGroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), colour_);
    p.setPen(ClassicLook::WindowFrame);
    p.drawRect(0, FrameTop, width() - 1, height() - 1 - FrameTop);

    const QRect text(CaptionLeft, 0, fontMetrics().horizontalAdvance(caption_), CaptionHeight);
    p.fillRect(text, colour_);
    p.setPen(captionColour_);
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}
