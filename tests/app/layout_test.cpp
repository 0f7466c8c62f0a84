// The window's controls against the stored layout: name, parent, position,
// size, colour, caption, font, stacking order and focus settings. The table
// is written out here from the window's design, not taken from the code.
// Run once in German and once in English: the English captions must fit the
// same places.
#include "app/classic/widgets/bevel_panel.h"
#include "app/classic/widgets/flat_group_box.h"
#include "app/classic/widgets/opaque_label.h"
#include "assets/fonts.h"
#include "form_fixture.h"
#include "widget_test_main.h"

#include <QFontInfo>
#include <QToolTip>

namespace {
const QColor White(0xFF, 0xFF, 0xFF), Box(0x41, 0x41, 0x41), Quantity(0x3C, 0x3C, 0x3C);
}

class LayoutTest : public QObject {
    Q_OBJECT
    FormFixture f;
private slots:
    void init() { f.SetUp(); }
    void cleanup() { f.TearDown(); }

    void controls_data();
    void controls();
    void labels_data();
    void labels();
    void creationOrder();
    void panelsPaintAOnePixelRaisedBevel();
    void groupBoxFrameIsBrokenBehindItsCaption();
    void fonts();
    void focusTakers();
    void descriptions_data();
    void descriptions();
    void window();
};

void LayoutTest::controls_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("colour"); // invalid: not a coloured panel
    QTest::addColumn<QString>("caption");
    auto row = [](const char* name, const char* parent, QRect r, QColor c = QColor(), const char* german = "",
                  const char* english = "") {
        QTest::newRow(name) << QString::fromLatin1(parent) << r << c << Expected(german, english);
    };
    row("Image2", "Form1Client", {8, 688, 555, 555});
    row("Panel1", "Form1Client", {8, 8, 600, 600}, White);
    row("GroupBox1", "Form1Client", {616, 8, 401, 217}, Box, " Kepler-Daten ", " Keplerian data ");
    row("GroupBox2", "Form1Client", {616, 272, 401, 337}, Box, " relativistische Daten ", " Relativistic data ");
    row("Panel7", "Form1Client", {8, 616, 1009, 57}, Box);
    row("Panel11", "Form1Client", {8, 8, 1009, 689}, Box);
    row("Image1", "Panel1", {0, 0, 600, 600});
    row("PaintBox1", "Panel1", {40, 5, 555, 555});
    row("PaintBox2", "Panel1", {0, 0, 600, 600});
    row("Panel5", "GroupBox1", {8, 32, 385, 81}, Quantity);
    row("Panel6", "GroupBox1", {8, 120, 385, 81}, Quantity);
    row("Panel2", "GroupBox2", {8, 32, 385, 89}, Quantity);
    row("Panel3", "GroupBox2", {8, 128, 385, 89}, Quantity);
    row("Panel4", "GroupBox2", {8, 224, 385, 105}, Quantity);
    row("Edit1", "Panel5", {292, 8, 77, 22});
    row("Edit2", "Panel6", {268, 8, 101, 22});
    row("Edit4", "Panel2", {292, 16, 77, 22});
    row("Edit5", "Panel3", {292, 16, 77, 22});
    row("Edit6", "Panel4", {292, 16, 77, 22});
    const struct { const char* panel; int top; const char* names[4]; } spinners[] = {
        {"Panel5", 32, {"UpDown13", "UpDown14", "UpDown15", "UpDown16"}},
        {"Panel6", 32, {"UpDown17", "UpDown18", "UpDown19", "UpDown20"}},
        {"Panel2", 40, {"UpDown1", "UpDown2", "UpDown3", "UpDown4"}},
        {"Panel3", 40, {"UpDown5", "UpDown6", "UpDown7", "UpDown8"}},
        {"Panel4", 40, {"UpDown9", "UpDown10", "UpDown11", "UpDown12"}},
    };
    for (const auto& s : spinners)
        for (int i = 0; i < 4; ++i)
            row(s.names[i], s.panel, {292 + 20 * i, s.top, 17, 33});
    row("Button6", "Panel5", {208, 40, 17, 17});
    row("Button7", "Panel6", {216, 40, 17, 17});
    row("Button9", "Panel2", {208, 56, 17, 17});
    row("Button8", "Panel3", {208, 56, 17, 17});
    row("Button10", "Panel4", {192, 72, 17, 17});
    row("Panel8", "Panel2", {128, 40, 145, 9}, QColor(0, 0, 255));
    row("Panel9", "Panel3", {128, 40, 145, 9}, QColor(255, 0, 0));
    row("Panel10", "Panel4", {128, 56, 145, 9}, QColor(0, 128, 0));
    row("Button1", "Panel7", {16, 16, 75, 25}, QColor(), "Start", "Start");
    row("Button2", "Panel7", {104, 16, 75, 25}, QColor(), "Info", "Info");
    row("Button3", "Panel7", {304, 16, 75, 25}, QColor(), "Ende", "Quit");
    row("Button4", "Panel7", {192, 16, 97, 25}, QColor(), "Clipboard", "Clipboard");
    row("Image3", "Panel11", {4, 8, 1000, 625});
    row("Button5", "Panel11", {448, 648, 145, 25}, QColor(), "Zum Programm", "To the program");
}

void LayoutTest::controls()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QColor, colour);
    QFETCH(QString, caption);
    QWidget* w = f.Get(QTest::currentDataTag());
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
    if (colour.isValid()) {
        if (auto* panel = qobject_cast<BevelPanel*>(w))
            QCOMPARE(panel->colour(), colour);
        else
            QCOMPARE(qobject_cast<FlatGroupBox*>(w)->colour(), colour);
        // What the screen shows inside the bevel, where no child lies.
        if (w->objectName() != QLatin1String("Panel1")) {
            const QImage shot = w->grab().toImage();
            QCOMPARE(QColor(shot.pixel(w->width() - 3, w->height() - 3)), colour);
        }
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QCOMPARE(button->text(), caption);
        // The caption stays clear of the button's two-pixel bevel and the
        // focus frame inside it.
        QVERIFY2(button->fontMetrics().horizontalAdvance(caption) <= w->width() - 12, qPrintable(caption));
    }
    if (auto* box = qobject_cast<FlatGroupBox*>(w))
        QCOMPARE(box->caption(), caption);
    QCOMPARE(w->isVisibleTo(f.form.get()), w->objectName() != QLatin1String("Image2"));
}

void LayoutTest::labels_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("caption");
    auto row = [](const char* name, const char* parent, int left, int top, const char* german, const char* english) {
        QTest::newRow(name) << QString::fromLatin1(parent) << QPoint(left, top) << Expected(german, english);
    };
    row("Label10", "Panel5", 12, 16, "Umlaufdauer T (Stunden)", "Orbital period T (hours)");
    row("Label11", "Panel5", 12, 40, "Experimenteller Wert: 7,752", "Measured value: 7.752");
    row("Label13", "Panel6", 12, 16, "Exzentrizität e ", "Eccentricity e ");
    row("Label14", "Panel6", 12, 40, "Experimenteller Wert: 0,6171", "Measured value: 0.6171");
    row("Label1", "Panel2", 12, 16, "Periastrondrehung (Grad pro Jahr)", "Periastron advance (degrees per year)");
    row("Label2", "Panel2", 12, 56, "Experimenteller Wert: 4,227", "Measured value: 4.227");
    row("Label3", "Panel2", 12, 32, "\"Omega Punkt\"", "\"omega dot\"");
    row("Label4", "Panel3", 12, 16, "Relativistische Zeitdehnungen (ms) ", "Relativistic time dilation (ms) ");
    row("Label5", "Panel3", 12, 56, "Experimenteller Wert: 4,299", "Measured value: 4.299");
    row("Label6", "Panel3", 12, 32, "\"gamma\"", "\"gamma\"");
    row("Label7", "Panel4", 12, 16, "Verzögerung des Periastrondurchgangs (10 hoch -12 s pro Sekunde)",
        "Orbital period decay (10^-12 s per second)");
    row("Label8", "Panel4", 12, 72, "berechneter Wert:  -2,423", "Measured value: -2.423");
    row("Label9", "Panel4", 12, 48, "\"Peri Punkt\"", "\"P dot\"");
    row("Label12", "Panel11", 856, 664, "", "");
}

// Labels sit at their stored place, sized to their text in the bundled face;
// none may run into another control of its panel.
void LayoutTest::labels()
{
    QFETCH(QString, parent);
    QFETCH(QPoint, pos);
    QFETCH(QString, caption);
    auto* label = f.Get<OpaqueLabel>(QTest::currentDataTag());
    QCOMPARE(label->parentWidget()->objectName(), parent);
    QCOMPARE(label->pos(), pos);
    QCOMPARE(label->textColour(), White);
    QCOMPARE(label->background(), label->objectName() == QLatin1String("Label12") ? Box : Quantity);
    if (!caption.isEmpty())
        QCOMPARE(label->text(), caption);
    else
        QVERIFY(!label->text().isEmpty() && !label->text().contains(QLatin1Char('\n')));
    // The bundled face must hold every character: the window draws without
    // falling back to the machine's fonts, so a missing one shows as a box.
    for (const char32_t c : label->text().toStdU32String())
        QVERIFY2(label->fontMetrics().inFontUcs4(c),
                 qPrintable(QStringLiteral("U+%1 in ").arg(uint(c), 4, 16, QLatin1Char('0')) + label->text()));
    // The decay's caption wraps at 275 pixels: the German one onto two lines,
    // the shorter English one fits on one.
    const bool wraps = label->objectName() == QLatin1String("Label7");
    const int lines = wraps && ExpectedLanguage() == Language::German ? 2 : 1;
    QCOMPARE(label->height(), 16 * lines);
    if (wraps)
        QCOMPARE(label->width(), 275);
    for (QObject* o : label->parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(o);
        if (other && other != label && other->objectName() != QLatin1String("Image3"))
            QVERIFY2(!other->geometry().intersects(label->geometry()),
                     qPrintable(other->objectName() + " overlaps " + label->objectName()));
    }
}

void LayoutTest::creationOrder()
{
    auto names = [&](const char* parent) {
        QStringList out;
        for (QObject* o : f.Get(parent)->children())
            if (o->isWidgetType())
                out << o->objectName();
        return out;
    };
    QCOMPARE(names("Form1Client"), (QStringList{"Image2", "Panel1", "GroupBox1", "GroupBox2", "Panel7", "Panel11"}));
    QCOMPARE(names("Panel1"), (QStringList{"Image1", "PaintBox1", "PaintBox2"}));
    QCOMPARE(names("GroupBox2"), (QStringList{"Panel2", "Panel3", "Panel4"}));
    QCOMPARE(names("Panel5"), (QStringList{"Label10", "Label11", "Edit1", "UpDown13", "UpDown14", "UpDown15", "UpDown16", "Button6"}));
    QCOMPARE(names("Panel2"), (QStringList{"Label1", "Label2", "Label3", "Edit4", "UpDown1", "UpDown2", "UpDown3", "UpDown4", "Panel8", "Button9"}));
    QCOMPARE(names("Panel4"), (QStringList{"Label7", "Label8", "Label9", "Edit6", "UpDown9", "UpDown10", "UpDown11", "UpDown12", "Panel10", "Button10"}));
    QCOMPARE(names("Panel7"), (QStringList{"Button1", "Button2", "Button3", "Button4"}));
    QCOMPARE(names("Panel11"), (QStringList{"Image3", "Label12", "Button5"}));
}

void LayoutTest::panelsPaintAOnePixelRaisedBevel()
{
    const QImage panel = f.Get("Panel5")->grab().toImage();
    QCOMPARE(panel.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);     // light top-left
    QCOMPARE(panel.pixel(100, 0) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(panel.pixel(0, 50) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(panel.pixel(384, 50) & 0xFFFFFF, 0x808080u);  // dark right and bottom
    QCOMPARE(panel.pixel(100, 80) & 0xFFFFFF, 0x808080u);
    QCOMPARE(panel.pixel(1, 1) & 0xFFFFFF, 0x3C3C3Cu);     // one pixel wide
    QCOMPARE(panel.pixel(383, 79) & 0xFFFFFF, 0x3C3C3Cu);
    // A swatch: a 143 x 7 bar inside its bevel.
    const QImage swatch = f.Get("Panel9")->grab().toImage();
    QCOMPARE(swatch.pixel(1, 1) & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(swatch.pixel(143, 7) & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(swatch.pixel(144, 8) & 0xFFFFFF, 0x808080u);
}

void LayoutTest::groupBoxFrameIsBrokenBehindItsCaption()
{
    auto* box = f.Get<FlatGroupBox>("GroupBox1");
    const QImage shot = box->grab().toImage();
    QCOMPARE(shot.pixel(2, 7) & 0xFFFFFF, 0u);              // top edge on row 7
    QCOMPARE(shot.pixel(0, 100) & 0xFFFFFF, 0u);            // left, right, bottom on the box edges
    QCOMPARE(shot.pixel(400, 100) & 0xFFFFFF, 0u);
    QCOMPARE(shot.pixel(200, 216) & 0xFFFFFF, 0u);
    QCOMPARE(shot.pixel(3, 3) & 0xFFFFFF, 0x414141u);       // filled above the frame line too
    QCOMPARE(shot.pixel(9, 7) & 0xFFFFFF, 0x414141u);       // broken behind the leading space
    int captionInk = 0, frameAfter = -1;
    for (int x = 8; x < 200; ++x) {
        for (int y = 0; y < 16; ++y)
            captionInk += (shot.pixel(x, y) & 0xFFFFFF) == 0xC0C0C0u;
        if (frameAfter < 0 && (shot.pixel(x, 7) & 0xFFFFFF) == 0u)
            frameAfter = x;
    }
    QVERIFY(captionInk > 50);
    // The line resumes right after the caption's trailing space.
    QFontMetrics fm(box->font());
    QCOMPARE(frameAfter, 8 + fm.horizontalAdvance(box->caption()));
    QCOMPARE(box->captionColour(), QColor(0xC0, 0xC0, 0xC0));
}

void LayoutTest::fonts()
{
    struct Expect { const char* name; QString family; int pixels; bool bold; };
    const Expect expected[] = {
        {"GroupBox1", SansFamily, 13, true}, {"Label1", SansFamily, 13, true},
        {"Label12", SansFamily, 13, false}, {"Button1", SansFamily, 13, true},
        {"Button4", SansFamily, 13, true}, {"Button5", SansFamily, 13, true},
        {"Edit1", MonoFamily, 16, true}, {"Edit4", MonoFamily, 16, true},
        {"Panel7", SansFamily, 11, false},
    };
    for (const Expect& e : expected) {
        const QFontInfo info(f.Get(e.name)->font());
        QVERIFY2(info.family() == e.family, e.name); // the bundled face really is used
        QVERIFY2(info.pixelSize() == e.pixels, qPrintable(QStringLiteral("%1: %2 px").arg(e.name).arg(info.pixelSize())));
        QVERIFY2(info.bold() == e.bold, e.name);
    }
    QCOMPARE(f.Get("Edit1")->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(f.Get("Edit1")->palette().color(QPalette::Base), QColor(Qt::white));
}

// The reset button and the spinners of each quantity say what they do, in
// their tooltip and to screen readers, and name the quantity so the five
// panels can be told apart without seeing them.
void LayoutTest::descriptions_data()
{
    QTest::addColumn<QString>("reset");
    QTest::addColumn<QStringList>("spinners");
    QTest::addColumn<QString>("quantity");
    auto row = [](const char* tag, const char* reset, QStringList spinners, const char* german, const char* english) {
        QTest::newRow(tag) << QString::fromLatin1(reset) << spinners << Expected(german, english);
    };
    row("T", "Button6", T_SPINNERS, "Umlaufdauer T", "Orbital period T");
    row("e", "Button7", E_SPINNERS, "Exzentrizität e", "Eccentricity e");
    row("omega dot", "Button9", ADVANCE_SPINNERS, "Periastrondrehung \"Omega Punkt\"", "Periastron advance \"omega dot\"");
    row("gamma", "Button8", GAMMA_SPINNERS, "Zeitdehnung \"gamma\"", "Time dilation \"gamma\"");
    row("decay", "Button10", DECAY_SPINNERS, "Bahnzerfall \"Peri Punkt\"", "Orbital period decay \"P dot\"");
}

void LayoutTest::descriptions()
{
    QFETCH(QString, reset);
    QFETCH(QStringList, spinners);
    QFETCH(QString, quantity);

    auto* button = f.Get(qPrintable(reset));
    const QString resetText = Expected("Gemessenen Wert einsetzen", "Reset to the measured value");
    QCOMPARE(button->toolTip(), resetText);
    QCOMPARE(button->accessibleName(), resetText);
    QCOMPARE(button->accessibleDescription(), quantity);

    for (int i = 0; i < spinners.size(); ++i) {
        auto* spinner = f.Get(qPrintable(spinners[i]));
        const QString digit = QString::number(i + 1); // counted from the left
        const QString text = ExpectedLanguage() == Language::English
                                 ? quantity + QStringLiteral(": raise or lower digit ") + digit
                                 : quantity + QStringLiteral(": Ziffer ") + digit + QStringLiteral(" erhöhen oder verringern");
        QCOMPARE(spinner->toolTip(), text);
        QCOMPARE(spinner->accessibleName(), text);
    }

    // Tooltips draw in the window's face without falling back to the
    // machine's fonts, as the captions do.
    const QFontMetrics tipFace(QToolTip::font());
    for (const QString& text : {resetText, f.Get(qPrintable(spinners[0]))->toolTip()})
        for (const char32_t c : text.toStdU32String())
            QVERIFY2(tipFace.inFontUcs4(c), qPrintable(text));
}

void LayoutTest::focusTakers()
{
    for (const char* name : {"Edit1", "Edit2", "Edit4", "Edit5", "Edit6", "Button1", "Button2",
                             "Button3", "Button4", "Button5", "Button6", "Button7", "Button8",
                             "Button9", "Button10"})
        QVERIFY2(f.Get(name)->focusPolicy() & Qt::TabFocus, name);
    for (const char* name : {"UpDown1", "UpDown13", "UpDown20", "Panel1", "Panel5", "Panel7",
                             "Panel11", "GroupBox1", "GroupBox2", "PaintBox1", "Label1"})
        QVERIFY2(!(f.Get(name)->focusPolicy() & Qt::TabFocus), name);
    for (const char* name : {"Button1", "Button4", "Button5", "Button6"}) {
        auto* b = f.Get<QPushButton>(name);
        QVERIFY2(!b->isDefault(), name);
    }
}

void LayoutTest::window()
{
    QCOMPARE(f.form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Orbelin"));
    QVERIFY(!f.form->windowIcon().isNull());
    QCOMPARE(f.Get("Form1Client")->palette().color(QPalette::Window), QColor(0x64, 0x64, 0x64));
    // Beyond the controls the window's own colour shows.
    f.form->resize(1200, 800);
    QCoreApplication::processEvents();
    const QImage shot = f.form->grab().toImage();
    QCOMPARE(shot.pixel(1100, 750) & 0xFFFFFF, 0x646464u);
    QCOMPARE(shot.pixel(4, 4) & 0xFFFFFF, 0x646464u);
}

ORBELIN_WIDGET_TEST_MAIN(LayoutTest)
#include "layout_test.moc"
