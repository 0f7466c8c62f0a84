#include "app/classic/widgets/digit_spinner.h"

#include "app/classic_look.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int FirstRepeatDelayMs = 400; // the usual keyboard-like delay before repeating
constexpr int RepeatIntervalMs = 100;
} // namespace

DigitSpinner::DigitSpinner(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    connect(&repeat_, &QTimer::timeout, this, &DigitSpinner::Repeat);
}

void DigitSpinner::setPosition(int position)
{
    position = qBound(Minimum, position, Maximum);
    if (position == position_)
        return;
    position_ = position;
    update();
}

// Upper half: the upper arrow; lower half: the lower arrow.
QRect DigitSpinner::ArrowRect(Arrow arrow) const
{
    const int upperHeight = height() / 2;
    return arrow == Arrow::Up ? QRect(0, 0, width(), upperHeight)
                              : QRect(0, upperHeight, width(), height() - upperHeight);
}

DigitSpinner::Arrow DigitSpinner::ArrowAt(const QPoint& pos) const
{
    if (ArrowRect(Arrow::Up).contains(pos))
        return Arrow::Up;
    if (ArrowRect(Arrow::Down).contains(pos))
        return Arrow::Down;
    return Arrow::None;
}

void DigitSpinner::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        Press(ArrowAt(e->position().toPoint()));
}

// Qt turns the second press of a double click into this event: it is a
// second step, just like a second single click.
void DigitSpinner::mouseDoubleClickEvent(QMouseEvent* e)
{
    mousePressEvent(e);
}

void DigitSpinner::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        Release();
}

void DigitSpinner::Press(Arrow arrow)
{
    if (arrow == Arrow::None)
        return;
    held_ = arrow;
    // A modal window that opens while the arrow is held (the report of a
    // fault in the step's redraw) takes the mouse; the window it blocks
    // tells us so.
    window()->installEventFilter(this);
    update();
    Step();
    // The delay counts from the end of the step's redraw, so a slow redraw
    // never turns one click into two steps. A step whose redraw faulted has
    // released the arrow already.
    if (held_ != Arrow::None)
        repeat_.start(FirstRepeatDelayMs);
}

void DigitSpinner::Release()
{
    repeat_.stop();
    held_ = Arrow::None;
    window()->removeEventFilter(this);
    update();
}

void DigitSpinner::Repeat()
{
    // A modal window took the mouse: the arrow is no longer held, whatever
    // the release event that never came says.
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != window()) {
        Release();
        return;
    }
    repeat_.setInterval(RepeatIntervalMs);
    Step();
}

bool DigitSpinner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::WindowBlocked)
        Release();
    return QWidget::eventFilter(watched, event);
}

void DigitSpinner::Step()
{
    if (held_ != Arrow::None)
        step(held_ == Arrow::Up);
}

void DigitSpinner::step(bool up)
{
    const int next = position_ + (up ? 1 : -1);
    if (next < Minimum || next > Maximum)
        return;
    position_ = next;
    repaint(); // the digit shows nowhere, but a held arrow's pressed look does
    emit clicked(up);
}

void DigitSpinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (Arrow arrow : {Arrow::Up, Arrow::Down}) {
        const QRect r = ArrowRect(arrow);
        const bool sunken = held_ == arrow;
        p.fillRect(r, ClassicLook::BtnFace);
        // Classic two-line button bevel, inverted while pressed.
        const QColor outerLight = sunken ? Qt::black : ClassicLook::BtnFace;
        const QColor innerLight = sunken ? ClassicLook::BtnShadow : ClassicLook::BtnHighlight;
        const QColor innerDark = sunken ? ClassicLook::BtnFace : ClassicLook::BtnShadow;
        const QColor outerDark = sunken ? ClassicLook::BtnHighlight : Qt::black;
        const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
        p.setPen(outerLight);
        p.drawLine(l, t, rt - 1, t);
        p.drawLine(l, t, l, b - 1);
        p.setPen(innerLight);
        p.drawLine(l + 1, t + 1, rt - 2, t + 1);
        p.drawLine(l + 1, t + 1, l + 1, b - 2);
        p.setPen(innerDark);
        p.drawLine(rt - 1, t + 1, rt - 1, b - 1);
        p.drawLine(l + 1, b - 1, rt - 1, b - 1);
        p.setPen(outerDark);
        p.drawLine(rt, t, rt, b);
        p.drawLine(l, b, rt, b);

        // A small solid triangle, 7 wide and 4 high, in the middle.
        const int shift = sunken ? 1 : 0;
        const int cx = l + r.width() / 2 + shift;
        const int cy = t + (r.height() - 4) / 2 + shift;
        p.setPen(Qt::black);
        for (int i = 0; i < 4; ++i) {
            const int row = arrow == Arrow::Up ? cy + i : cy + 3 - i;
            p.drawLine(cx - i, row, cx + i, row);
        }
    }
}
