#include "app/classic/widgets/bevel_panel.h"

#include "app/classic_look.h"

#include <QPainter>

BevelPanel::BevelPanel(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int r = width() - 1, b = height() - 1;
    p.fillRect(rect(), colour_);
    p.setPen(ClassicLook::BtnHighlight);
    p.drawLine(0, 0, r - 1, 0);
    p.drawLine(0, 0, 0, b - 1);
    p.setPen(ClassicLook::BtnShadow);
    p.drawLine(r, 0, r, b);
    p.drawLine(0, b, r, b);
}
