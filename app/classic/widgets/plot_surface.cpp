#include "app/classic/widgets/plot_surface.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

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

// Qt asks for the tooltip again as the pointer moves on while one shows, so
// the text follows the pointer.
bool PlotSurface::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = tipSource_ ? tipSource_(help->pos()) : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
}

void PlotSurface::paintEvent(QPaintEvent*)
{
    if (shown_.isNull())
        return;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, shown_);
}
