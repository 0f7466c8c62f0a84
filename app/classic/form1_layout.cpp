#include "app/classic/form1_layout.h"

// Captions are the window's German source texts; QT_TRANSLATE_NOOP marks them
// for the translation, which the window looks up when it builds the controls.

namespace Form1Layout {

const std::vector<QuantityLayout>& QuantityPanels()
{
    static const std::vector<QuantityLayout> panels{
        {QuantityId::OrbitalPeriod, 1, {"Panel5", {8, 32, 385, 81}},
         {{"Label10", 16, QT_TRANSLATE_NOOP("TForm1", "Umlaufdauer T (Stunden)"), 0},
          {"Label11", 40, QT_TRANSLATE_NOOP("TForm1", "Experimenteller Wert: %1"), 0}},
         {"Edit1", {292, 8, 77, 22}}, {"UpDown13", "UpDown14", "UpDown15", "UpDown16"}, 32,
         nullptr, {}, "Button6", {208, 40}},
        {QuantityId::Eccentricity, 1, {"Panel6", {8, 120, 385, 81}},
         {{"Label13", 16, QT_TRANSLATE_NOOP("TForm1", "Exzentrizität e "), 0},
          {"Label14", 40, QT_TRANSLATE_NOOP("TForm1", "Experimenteller Wert: %1"), 0}},
         {"Edit2", {268, 8, 101, 22}}, {"UpDown17", "UpDown18", "UpDown19", "UpDown20"}, 32,
         nullptr, {}, "Button7", {216, 40}},
        {QuantityId::PeriastronAdvance, 2, {"Panel2", {8, 32, 385, 89}},
         {{"Label1", 16, QT_TRANSLATE_NOOP("TForm1", "Periastrondrehung (Grad pro Jahr)"), 0},
          {"Label2", 56, QT_TRANSLATE_NOOP("TForm1", "Experimenteller Wert: %1"), 0},
          {"Label3", 32, QT_TRANSLATE_NOOP("TForm1", "\"Omega Punkt\""), 0}},
         {"Edit4", {292, 16, 77, 22}}, {"UpDown1", "UpDown2", "UpDown3", "UpDown4"}, 40,
         "Panel8", {128, 40}, "Button9", {208, 56}},
        {QuantityId::TimeDilation, 2, {"Panel3", {8, 128, 385, 89}},
         {{"Label4", 16, QT_TRANSLATE_NOOP("TForm1", "Relativistische Zeitdehnungen (ms) "), 0},
          {"Label5", 56, QT_TRANSLATE_NOOP("TForm1", "Experimenteller Wert: %1"), 0},
          {"Label6", 32, QT_TRANSLATE_NOOP("TForm1", "\"gamma\""), 0}},
         {"Edit5", {292, 16, 77, 22}}, {"UpDown5", "UpDown6", "UpDown7", "UpDown8"}, 40,
         "Panel9", {128, 40}, "Button8", {208, 56}},
        {QuantityId::PeriodDecay, 2, {"Panel4", {8, 224, 385, 105}},
         {{"Label7", 16,
           QT_TRANSLATE_NOOP("TForm1", "Verzögerung des Periastrondurchgangs (10 hoch -12 s pro Sekunde)"), 275},
          {"Label8", 72, QT_TRANSLATE_NOOP("TForm1", "berechneter Wert:  %1"), 0},
          {"Label9", 48, QT_TRANSLATE_NOOP("TForm1", "\"Peri Punkt\""), 0}},
         {"Edit6", {292, 16, 77, 22}}, {"UpDown9", "UpDown10", "UpDown11", "UpDown12"}, 40,
         "Panel10", {128, 56}, "Button10", {192, 72}},
    };
    return panels;
}

const std::array<ButtonLayout, 4>& CommandButtons()
{
    // On screen they stand Start, Info, Clipboard, Ende.
    static const std::array<ButtonLayout, 4> buttons{{
        {"Button1", QT_TRANSLATE_NOOP("TForm1", "Start"), {16, 16, 75, 25}, Command::Start},
        {"Button2", QT_TRANSLATE_NOOP("TForm1", "Info"), {104, 16, 75, 25}, Command::Info},
        {"Button3", QT_TRANSLATE_NOOP("TForm1", "Ende"), {304, 16, 75, 25}, Command::Quit},
        {"Button4", QT_TRANSLATE_NOOP("TForm1", "Clipboard"), {192, 16, 97, 25}, Command::Clipboard},
    }};
    return buttons;
}

const ButtonLayout& Button5()
{
    static const ButtonLayout button{"Button5", QT_TRANSLATE_NOOP("TForm1", "Zum Programm"), {448, 648, 145, 25},
                                     Command::ToProgram};
    return button;
}

const std::vector<const char*>& TabOrder()
{
    // Fields and reset buttons quantity by quantity, then the command bar
    // (Start, Info, Ende, Clipboard), then "Zum Programm"; spinners, panels
    // and boxes take no focus.
    static const std::vector<const char*> order{"Edit1", "Button6", "Edit2", "Button7", "Edit4",
                                                "Button9", "Edit5", "Button8", "Edit6", "Button10",
                                                "Button1", "Button2", "Button3", "Button4", "Button5"};
    return order;
}

} // namespace Form1Layout
