#include "app/pulsar/pulsar_chart_widget.h"

#include "app/pulsar/chart_zoom.h"
#include "app/pulsar/pulsar_readout.h"
#include "render/pulsar_legend.h"

#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QResizeEvent>
#include <QToolTip>
#include <QWheelEvent>

// One key press zooms by as much as a wheel notch.
constexpr long double KeyZoom = 1.25L;

PulsarChartWidget::PulsarChartWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    chartArea_ = QSizeF(size());
    grabGesture(Qt::PinchGesture);
    //: The accessible name of the chart in the pulsar window.
    setAccessibleName(tr("Massendiagramm"));
    setAccessibleDescription(tr("Mausrad, +/- und Ziehen zoomen und verschieben; Pos1 zeigt alles"));
}

void PulsarChartWidget::Show(const PulsarChart* chart, const PulsarChartView& view)
{
    chart_ = chart;
    view_ = view;
    PlaceChart();
}

void PulsarChartWidget::resizeEvent(QResizeEvent* event)
{
    PlaceChart();
    QWidget::resizeEvent(event);
}

// The chart is traced for the plot's width before it is placed, and the
// legend it brings may take a different share of the widget than the last
// chart's did: a plot that comes out wider or narrower than it was traced
// for asks for its loci again, as a resize does.
void PulsarChartWidget::PlaceChart()
{
    chartArea_ = chart_ ? AreaForLegendBeside(*chart_, view_, QSizeF(size()), &legendMeasure_) : QSizeF(size());
    frameDrawn_ = false;
    update();
    const int pixels = qRound(Layout().plot.width() * devicePixelRatioF());
    if (chart_ && pixels != plotPixels_) {
        plotPixels_ = pixels;
        emit plotResized();
    }
}

PulsarChartLayout PulsarChartWidget::Layout() const
{
    return LayoutPulsarChart(chartArea_, view_);
}

void PulsarChartWidget::ZoomAt(QPointF point, long double factor)
{
    const PulsarChartLayout layout = Layout();
    // About the plot's nearest point, so a zoom from the margin stays sensible.
    const QPointF inside(std::clamp(point.x(), layout.plot.left(), layout.plot.right()),
                         std::clamp(point.y(), layout.plot.top(), layout.plot.bottom()));
    emit rangeRequested(ZoomAbout(view_.range, layout.toMasses(inside), factor));
}

void PulsarChartWidget::ZoomCentre(long double factor)
{
    ZoomAt(Layout().plot.center(), factor);
}

bool PulsarChartWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = PointerTextAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    case QEvent::NativeGesture: {
        // A touchpad's pinch: value is the change of scale since the last event.
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            ZoomAt(gesture->position(), 1 + gesture->value());
            return true;
        }
        break;
    }
    case QEvent::Gesture: {
        // A touch screen's pinch.
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
                ZoomAt(mapFromGlobal(pinch->centerPoint()), pinch->scaleFactor());
            gestures->accept(pinch);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void PulsarChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!chart_) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // Drawn into an image of the screen's pixels first: there the chart's
    // fills go straight into the pixels, several times quicker than through
    // the window's own painter; and a repaint for a tooltip or the focus
    // only copies it again.
    const qreal ratio = devicePixelRatioF();
    if (!frameDrawn_ || frame_.image.size() != (chartArea_ * ratio).toSize()
        || frame_.image.devicePixelRatio() != ratio) {
        // The legend beside the plot when it fits there; else the side
        // panel's legend stands for it, and the exports add it.
        PulsarChartView shown = view_;
        shown.legend = view_.legend && LegendFitsBeside(*chart_, view_, chartArea_, &frame_.legend);
        PaintPulsarFrame(frame_, *chart_, shown, chartArea_, ratio);
        frameDrawn_ = true;
    }
    painter.drawImage(QPointF(0, 0), frame_.image);
    painter.fillRect(QRectF(0, chartArea_.height(), width(), height() - chartArea_.height()), Qt::white);
    if (hasFocus()) {
        // Keyboard users see where + and - go.
        painter.setPen(QPen(palette().highlight().color(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void PulsarChartWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    ZoomAt(event->position(), WheelZoomFactor(delta));
    event->accept();
}

void PulsarChartWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    dragFrom_ = event->position();
    dragRange_ = view_.range;
    setCursor(Qt::ClosedHandCursor);
}

void PulsarChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved(PointerTextAt(event->position()));
    if (!dragFrom_ || !(event->buttons() & Qt::LeftButton))
        return;
    // Measured in the range the drag started from, so the masses under the
    // pointer stay under it however far it goes.
    PulsarChartView started = view_;
    started.range = dragRange_;
    const PulsarChartLayout layout = LayoutPulsarChart(chartArea_, started);
    const MassPoint from = layout.toMasses(*dragFrom_);
    const MassPoint to = layout.toMasses(event->position());
    emit rangeRequested(PanBy(dragRange_, from.m1 - to.m1, from.m2 - to.m2));
}

void PulsarChartWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    dragFrom_.reset();
    unsetCursor();
}

void PulsarChartWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    dragFrom_.reset();
    emit defaultRangeRequested();
}

void PulsarChartWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ZoomCentre(KeyZoom);
    case Qt::Key_Minus:
        return ZoomCentre(1 / KeyZoom);
    case Qt::Key_Home:
        return emit defaultRangeRequested();
    default:
        return QWidget::keyPressEvent(event);
    }
}

void PulsarChartWidget::leaveEvent(QEvent* event)
{
    emit pointerMoved(QString());
    QWidget::leaveEvent(event);
}

QString PulsarChartWidget::PointerTextAt(QPointF point) const
{
    const PulsarChartLayout layout = Layout();
    if (!chart_ || !layout.plot.contains(point) || layout.plot.width() <= 0)
        return {};
    const long double perPixel = (view_.range.pulsarMax - view_.range.pulsarMin) / layout.plot.width();
    return PointerText(layout.toMasses(point), perPixel, locale());
}
