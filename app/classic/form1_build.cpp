// Builds the window's controls from the stored layout, in creation order.
#include "app/classic/form1.h"

#include "app/classic_look.h"
#include "app/classic/form1_layout.h"
#include "app/classic/widgets/bevel_panel.h"
#include "app/classic/widgets/digit_spinner.h"
#include "app/classic/widgets/flat_group_box.h"
#include "app/classic/widgets/opaque_label.h"
#include "app/classic/widgets/picture_box.h"
#include "app/classic/widgets/plot_surface.h"
#include "app/classic/widgets/push_button.h"
#include "app/classic/widgets/value_field.h"
#include "assets/pictures.h"
#include "params/quantity_text.h"
#include "physics/classic/curves.h"
#include "render/classic/chart_pictures.h"

namespace {

template <typename W>
W* Place(W* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// How the tooltips and the accessible names of a quantity's controls name
// it, indexed by QuantityId: the words of its caption and the symbol its
// panel shows.
constexpr std::array<const char*, Quantities.size()> QuantityNames{
    QT_TRANSLATE_NOOP("TForm1", "Umlaufdauer T"),
    QT_TRANSLATE_NOOP("TForm1", "Exzentrizität e"),
    QT_TRANSLATE_NOOP("TForm1", "Periastrondrehung \"Omega Punkt\""),
    QT_TRANSLATE_NOOP("TForm1", "Zeitdehnung \"gamma\""),
    QT_TRANSLATE_NOOP("TForm1", "Bahnzerfall \"Peri Punkt\""),
};

// A tooltip shows only under a resting pointer, so the window looks the same
// until one is asked for; screen readers speak the same words.
void Describe(QWidget* control, const QString& text, const QString& description = {})
{
    control->setToolTip(text);
    control->setAccessibleName(text);
    control->setAccessibleDescription(description);
}

} // namespace

void TForm1::BuildControls()
{
    using namespace Form1Layout;
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("Form1Client"));
    client_->setAutoFillBackground(true);
    QPalette clientPalette = client_->palette();
    clientPalette.setColor(QPalette::Window, ClassicLook::ClientColour);
    client_->setPalette(clientPalette);
    client_->setFont(ClassicLook::FormFont());

    auto* image2 = Place(new PictureBox(GridPicture(), client_), Image2.name, Image2.geometry);
    image2->hide();

    BuildChartPanel(client_);
    const auto groupBox = [this](const GroupBoxLayout& layout) {
        return Place(new FlatGroupBox(tr(layout.caption), ClassicLook::BoxColour, client_),
                     layout.box.name, layout.box.geometry);
    };
    auto* box1 = groupBox(GroupBox1);
    auto* box2 = groupBox(GroupBox2);
    BuildQuantityPanels(box1, box2);
    BuildCommandBar(client_);
    BuildInfoPanel(client_);
    SetTabOrder();

    setWidget(client_);
    UpdateClientExtent();
}

void TForm1::BuildChartPanel(QWidget* client)
{
    using namespace Form1Layout;
    auto* panel1 = Place(new BevelPanel(Qt::white, client), Panel1.name, Panel1.geometry);
    Place(new PictureBox(FramePicture(language_), panel1), Image1.name, Image1.geometry);
    paintBox1_ = Place(new PlotSurface(panel1), PaintBox1.name, PaintBox1.geometry);
    paintBox1_->SetTipSource([this](QPoint pixel) { return HoverTextAt(pixel); });
    // The clipboard source spans the panel; it shows nothing and takes no input.
    auto* paintBox2 = Place(new QWidget(panel1), PaintBox2.name, PaintBox2.geometry);
    paintBox2->setAttribute(Qt::WA_TransparentForMouseEvents);
    paintBox2->setFocusPolicy(Qt::NoFocus);
}

void TForm1::BuildQuantityPanels(QWidget* groupBox1, QWidget* groupBox2)
{
    using namespace Form1Layout;
    for (const QuantityLayout& layout : QuantityPanels()) {
        QWidget* box = layout.groupBox == 1 ? groupBox1 : groupBox2;
        auto* panel = Place(new BevelPanel(ClassicLook::QuantityColour, box), layout.panel.name,
                            layout.panel.geometry);
        for (const LabelLayout& label : layout.labels) {
            auto* l = new OpaqueLabel(MeasuredCaption(label.caption, layout.quantity), ClassicLook::CaptionFont(),
                                      Qt::white, ClassicLook::QuantityColour, panel);
            l->setObjectName(QString::fromLatin1(label.name));
            l->move(LabelLeft, label.top);
            if (label.wrapWidth > 0)
                l->WrapToWidth(label.wrapWidth);
        }

        DigitGroup& group = groups_[static_cast<std::size_t>(layout.quantity)];
        group.field = Place(new ValueField(panel), layout.field.name, layout.field.geometry);
        group.field->setFont(ClassicLook::ValueFont());
        const QString quantityName = tr(QuantityNames[static_cast<std::size_t>(layout.quantity)]);
        const Digits initial = Facts(layout.quantity).initialDigits;
        for (std::size_t i = 0; i < 4; ++i) {
            auto* spinner = Place(new DigitSpinner(panel), layout.spinners[i],
                                  QRect(QPoint(SpinnerLefts[i], layout.spinnerTop), SpinnerSize));
            spinner->setPosition(initial[i]);
            // Every digit change redraws; which spinner moved makes no difference.
            Bind(spinner, &DigitSpinner::clicked, [this] { RedrawDiagram(); });
            //: A digit spinner's tooltip: %1 names the quantity, %2 the digit, counted from the left.
            Describe(spinner, tr("%1: Ziffer %2 erhöhen oder verringern").arg(quantityName).arg(i + 1));
            group.spinners[i] = spinner;
        }
        // The step keys in the field move the spinners, so every step runs
        // the same way, whichever way it was asked for.
        connect(group.field, &ValueField::stepRequested, this,
                [spinners = group.spinners](int digit, bool up) {
                    spinners[static_cast<std::size_t>(digit)]->step(up);
                });
        if (layout.swatch) {
            const QColor colour = QColor::fromRgb(static_cast<QRgb>(CurveOf(layout.quantity).colour));
            Place(new BevelPanel(colour, panel), layout.swatch, QRect(layout.swatchPos, SwatchSize));
        }

        auto* reset = Place(new PushButton(QString(), panel), layout.reset, QRect(layout.resetPos, ResetSize));
        Bind(reset, &QPushButton::clicked, [this, q = layout.quantity] {
            ResetToMeasured(q);
            RedrawDiagram();
        });
        //: The tooltip of the small button that sets a quantity to its measured value.
        Describe(reset, tr("Gemessenen Wert einsetzen"), quantityName);
    }
}

// The caption in the window's language; a %1 in it shows the quantity's
// measured value with the language's decimal mark (not the locale's, which
// the value fields follow), so the caption reads as one sentence.
QString TForm1::MeasuredCaption(const char* caption, QuantityId q) const
{
    const QString text = tr(caption);
    if (!text.contains(QLatin1String("%1")))
        return text;
    const char* decimalMark = language_ == Language::German ? "," : ".";
    return text.arg(QString::fromStdString(FormatQuantityText(q, ComposeQuantity(q, MeasuredDigits(q)), decimalMark)));
}

void TForm1::BuildCommandBar(QWidget* client)
{
    using namespace Form1Layout;
    auto* bar = Place(new BevelPanel(ClassicLook::BoxColour, client), Panel7.name, Panel7.geometry);
    for (const ButtonLayout& layout : CommandButtons())
        BuildButton(layout, bar);
}

void TForm1::BuildButton(const Form1Layout::ButtonLayout& layout, QWidget* parent)
{
    auto* button = Place(new PushButton(tr(layout.caption), parent), layout.name, layout.geometry);
    button->setFont(ClassicLook::CaptionFont());
    Bind(button, &QPushButton::clicked, [this, command = layout.command] { RunCommand(command); });
}

void TForm1::BuildInfoPanel(QWidget* client)
{
    using namespace Form1Layout;
    panel11_ = Place(new BevelPanel(ClassicLook::BoxColour, client), Panel11.name, Panel11.geometry);
    Place(new PictureBox(InfoPicture(language_), panel11_), Image3.name, Image3.geometry);
    //: The version line on the info panel: the program's name and its version.
    auto* label12 = new OpaqueLabel(tr("Orbelin %1").arg(QStringLiteral(ORBELIN_VERSION)), ClassicLook::InfoFont(),
                                    Qt::white, ClassicLook::BoxColour, panel11_);
    label12->setObjectName(QStringLiteral("Label12"));
    label12->move(Label12Pos);
    BuildButton(Button5(), panel11_);
}

void TForm1::SetTabOrder()
{
    QWidget* previous = nullptr;
    for (const char* name : Form1Layout::TabOrder()) {
        auto* w = client_->findChild<QWidget*>(QString::fromLatin1(name));
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}
