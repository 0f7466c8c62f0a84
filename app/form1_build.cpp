// Builds the window's controls from the stored layout, in creation order.
#include "app/form1.h"

#include "app/classic_look.h"
#include "app/form1_layout.h"
#include "app/widgets/bevel_panel.h"
#include "app/widgets/digit_spinner.h"
#include "app/widgets/flat_group_box.h"
#include "app/widgets/opaque_label.h"
#include "app/widgets/picture_box.h"
#include "app/widgets/plot_surface.h"
#include "app/widgets/push_button.h"
#include "app/widgets/value_field.h"
#include "assets/pictures.h"
#include "render/chart_pictures.h"

namespace {

template <typename W>
W* Place(W* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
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
    auto* box1 = Place(new FlatGroupBox(QStringLiteral(" Kepler-Daten "), ClassicLook::BoxColour, client_),
                       GroupBox1.name, GroupBox1.geometry);
    auto* box2 = Place(new FlatGroupBox(QStringLiteral(" relativistische Daten "), ClassicLook::BoxColour, client_),
                       GroupBox2.name, GroupBox2.geometry);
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
    Place(new PictureBox(FramePicture(), panel1), Image1.name, Image1.geometry);
    paintBox1_ = Place(new PlotSurface(panel1), PaintBox1.name, PaintBox1.geometry);
    // The clipboard source spans the panel; it shows nothing and takes no input.
    auto* paintBox2 = Place(new QWidget(panel1), PaintBox2.name, PaintBox2.geometry);
    paintBox2->setAttribute(Qt::WA_TransparentForMouseEvents);
    paintBox2->setFocusPolicy(Qt::NoFocus);
}

void TForm1::BuildQuantityPanels(QWidget* groupBox1, QWidget* groupBox2)
{
    using namespace Form1Layout;
    using Handler = void (TForm1::*)();
    static constexpr std::array<Handler, 4> digitHandlers{
        &TForm1::UpDown1Click, &TForm1::UpDown2Click, &TForm1::UpDown3Click, &TForm1::UpDown4Click};
    static const std::array<Handler, 5> resetHandlers{
        &TForm1::Button6Click, &TForm1::Button7Click, &TForm1::Button9Click,
        &TForm1::Button8Click, &TForm1::Button10Click}; // by quantity, as QuantityId orders them

    for (const QuantityLayout& layout : QuantityPanels()) {
        QWidget* box = layout.groupBox == 1 ? groupBox1 : groupBox2;
        auto* panel = Place(new BevelPanel(ClassicLook::QuantityColour, box), layout.panel.name,
                            layout.panel.geometry);
        for (const LabelLayout& label : layout.labels) {
            auto* l = new OpaqueLabel(QString::fromUtf8(label.caption), ClassicLook::CaptionFont(),
                                      Qt::white, ClassicLook::QuantityColour, panel);
            l->setObjectName(QString::fromLatin1(label.name));
            l->move(LabelLeft, label.top);
            if (label.wrapWidth > 0)
                l->WrapToWidth(label.wrapWidth);
        }

        DigitGroup& group = groups_[static_cast<std::size_t>(layout.quantity)];
        group.field = Place(new ValueField(panel), layout.field.name, layout.field.geometry);
        group.field->setFont(ClassicLook::ValueFont());
        const Digits initial = InitialDigits(layout.quantity);
        for (std::size_t i = 0; i < 4; ++i) {
            auto* spinner = Place(new DigitSpinner(panel), layout.spinners[i],
                                  QRect(QPoint(SpinnerLefts[i], layout.spinnerTop), SpinnerSize));
            spinner->setPosition(initial[i]);
            Bind(spinner, &DigitSpinner::clicked, digitHandlers[i]);
            group.spinners[i] = spinner;
        }
        if (layout.swatch)
            Place(new BevelPanel(layout.swatchColour, panel), layout.swatch, QRect(layout.swatchPos, SwatchSize));

        auto* reset = Place(new PushButton(QString(), panel), layout.reset, QRect(layout.resetPos, ResetSize));
        Bind(reset, &QPushButton::clicked, resetHandlers[static_cast<std::size_t>(layout.quantity)]);
        buttons_[QString::fromLatin1(layout.reset).mid(6).toInt() - 1] = reset;
    }
}

void TForm1::BuildCommandBar(QWidget* client)
{
    using namespace Form1Layout;
    using Handler = void (TForm1::*)();
    static constexpr std::array<Handler, 4> handlers{
        &TForm1::Button1Click, &TForm1::Button2Click, &TForm1::Button3Click, &TForm1::Button4Click};
    auto* bar = Place(new BevelPanel(ClassicLook::BoxColour, client), Panel7.name, Panel7.geometry);
    for (std::size_t i = 0; i < CommandButtons().size(); ++i) {
        const CommandLayout& c = CommandButtons()[i];
        auto* button = Place(new PushButton(QString::fromUtf8(c.caption), bar), c.name, c.geometry);
        button->setFont(ClassicLook::CaptionFont());
        Bind(button, &QPushButton::clicked, handlers[i]);
        buttons_[i] = button;
    }
}

void TForm1::BuildInfoPanel(QWidget* client)
{
    using namespace Form1Layout;
    panel11_ = Place(new BevelPanel(ClassicLook::BoxColour, client), Panel11.name, Panel11.geometry);
    Place(new PictureBox(InfoPicture(), panel11_), Image3.name, Image3.geometry);
    auto* label12 = new OpaqueLabel(QStringLiteral("Orbelin %1").arg(QStringLiteral(ORBELIN_VERSION)),
                                    ClassicLook::InfoFont(), Qt::white, ClassicLook::BoxColour, panel11_);
    label12->setObjectName(QStringLiteral("Label12"));
    label12->move(Label12Pos);
    auto* button5 = Place(new PushButton(QStringLiteral("Zum Programm"), panel11_), Button5.name, Button5.geometry);
    button5->setFont(ClassicLook::CaptionFont());
    Bind(button5, &QPushButton::clicked, &TForm1::Button5Click);
    buttons_[4] = button5;
}

// Fields and reset buttons quantity by quantity, then the command bar, then
// "Zum Programm"; spinners, panels and boxes take no focus.
void TForm1::SetTabOrder()
{
    static const char* const order[] = {"Edit1", "Button6", "Edit2", "Button7", "Edit4", "Button9",
                                        "Edit5", "Button8", "Edit6", "Button10", "Button1",
                                        "Button2", "Button3", "Button4", "Button5"};
    QWidget* previous = nullptr;
    for (const char* name : order) {
        auto* w = client_->findChild<QWidget*>(QString::fromLatin1(name));
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}
