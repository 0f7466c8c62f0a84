#include "app/widgets/plot_surface.h"

#include <QPainter>

PlotSurface::PlotSurface(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PlotSurface::Draw(const QImage& raster)
{
    shown_ = raster.copy();
    setAttribute(Qt::WA_OpaquePaintEvent, shown_.rect().contains(rect()));
    repaint();
    emit drawn();
}

void PlotSurface::paintEvent(QPaintEvent*)
{
    if (shown_.isNull())
        return;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, shown_);
}
