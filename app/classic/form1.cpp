#include "app/classic/form1.h"

#include "app/classic_look.h"
#include "app/error_report.h"
#include "app/classic/form1_layout.h"
#include "app/classic/hover_readout.h"
#include "app/classic/widgets/bevel_panel.h"
#include "app/classic/widgets/plot_surface.h"
#include "app/classic/widgets/value_field.h"
#include "assets/pictures.h"
#include "params/quantity.h"
#include "physics/classic/curves.h"
#include "physics/floating_point_fault.h"
#include "render/classic/chart_panel.h"
#include "render/classic/redraw.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMimeData>

TForm1::TForm1(Language language)
    : language_(language), separator_(DecimalSeparator(QLocale())), clipboardSink_(PlaceOnClipboard)
{
    setObjectName(QStringLiteral("Form1"));
    //: The window's caption: the program's name.
    setWindowTitle(tr("Orbelin"));
    setWindowIcon(ProgramIcon());
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    QPalette p = palette();
    p.setColor(QPalette::Window, ClassicLook::ClientColour);
    setPalette(p);
    viewport()->setAutoFillBackground(true);
    viewport()->setPalette(p);

    BuildControls();
    BuildPulsarEntries();

    // The stored outer bounds, used when the window is not maximised; the
    // frame of the classic look is 4 pixels, its caption bar 19.
    const QRect bounds = Form1Layout::NormalBounds;
    resize(bounds.width() - 8, bounds.height() - 8 - 19);
    move(bounds.topLeft());

    // The creation handler runs once the controls exist; a failure there is
    // reported and start-up goes on.
    RunHandler([this] { FormCreate(); });
    groups_[static_cast<std::size_t>(QuantityId::OrbitalPeriod)].field->setFocus();
}

void TForm1::RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        ReportError(std::current_exception());
    }
}

void TForm1::FormCreate()
{
    rasters_ = CreateChartRasters();
}

// Scroll bars appear when the client area is smaller than the visible
// controls: the info panel reaches lower than the command bar.
void TForm1::UpdateClientExtent()
{
    client_->setFixedSize(panel11_->isVisibleTo(client_) ? Form1Layout::ClientExtentWithInfo
                                                         : Form1Layout::ClientExtent);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        separator_ = DecimalSeparator(QLocale());
    QScrollArea::changeEvent(event);
}

long double TForm1::ReadQuantity(QuantityId q)
{
    return ::ReadQuantity(q, groups_[static_cast<std::size_t>(q)], separator_);
}

void TForm1::ResetToMeasured(QuantityId q)
{
    ::ResetToMeasured(q, groups_[static_cast<std::size_t>(q)], separator_);
}

void TForm1::RedrawDiagram()
{
    // A fault leaves the chart without numbers until a redraw completes.
    chartValues_.reset();
    chartValues_ = ::RedrawDiagram(
                       rasters_.plotBitmap, [this](QuantityId q) { return ReadQuantity(q); },
                       [this](const QImage& plot) { paintBox1_->Draw(plot); })
                       .values;
}

// The crossings are solved only when the pointer asks, so a redraw costs
// nothing more than the chart.
QString TForm1::HoverTextAt(QPoint pixel) const
{
    ReadoutState state{panel11_->isVisible(), std::nullopt};
    if (chartValues_ && !state.infoShown) {
        // Where the curves could be drawn the crossings can be solved too;
        // should that ever fault, the pointer still reads the masses.
        try {
            // The digits know each value to half a unit of their last
            // digit, and the decay's correction to its own sigma: the
            // readout says how far that lets the crossing move.
            state.chart = ReadMasses(*chartValues_, WithCorrectionSigma(GridRoundings()));
        } catch (const FloatingPointFault&) {
            state.chart = MassReadout{};
        }
    }
    return HoverText(pixel, state, separator_);
}

void TForm1::Button1Click() { RedrawDiagram(); }

void TForm1::Button2Click()
{
    panel11_->show();
    UpdateClientExtent();
}

void TForm1::Button3Click() { close(); }

// The capture is the chart panel as it shows: the frame picture with what the
// plot surface shows over the chart area.
void TForm1::Button4Click()
{
    rasters_.exportBitmap = ComposeChartPanel(paintBox1_->Shown(), language_);
    clipboardSink_(rasters_.exportBitmap);
}

void TForm1::Button5Click()
{
    // The window itself takes the focus, so the next Tab goes to Edit1.
    client_->setFocus(Qt::OtherFocusReason);
    panel11_->hide();
    UpdateClientExtent();
    // Let the repaints that hiding asked for run first, then copy the chart,
    // so no later repaint can wipe it.
    QApplication::processEvents();
    paintBox1_->Draw(rasters_.plotBitmap);
}

void TForm1::RunCommand(Form1Layout::Command command)
{
    switch (command) {
    case Form1Layout::Command::Start:
        return Button1Click();
    case Form1Layout::Command::Info:
        return Button2Click();
    case Form1Layout::Command::Quit:
        return Button3Click();
    case Form1Layout::Command::Clipboard:
        return Button4Click();
    case Form1Layout::Command::ToProgram:
        return Button5Click();
    }
}

void PlaceOnClipboard(const QImage& image)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setImage(image, QClipboard::Clipboard);
    const QMimeData* held = clipboard->mimeData(QClipboard::Clipboard);
    if (!held || !held->hasImage())
        throw ClipboardError();
}
