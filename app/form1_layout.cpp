#include "app/form1_layout.h"

namespace Form1Layout {

const std::vector<QuantityLayout>& QuantityPanels()
{
    static const std::vector<QuantityLayout> panels{
        {QuantityId::OrbitalPeriod, 1, {"Panel5", {8, 32, 385, 81}},
         {{"Label10", 16, "Umlaufdauer T (Stunden)", 0},
          {"Label11", 40, "Experimenteller Wert: 7,752", 0}},
         {"Edit1", {292, 8, 77, 22}}, {"UpDown13", "UpDown14", "UpDown15", "UpDown16"}, 32,
         nullptr, {}, {}, "Button6", {208, 40}},
        {QuantityId::Eccentricity, 1, {"Panel6", {8, 120, 385, 81}},
         {{"Label13", 16, "Exzentrizität e ", 0},
          {"Label14", 40, "Experimenteller Wert: 0,6171", 0}},
         {"Edit2", {268, 8, 101, 22}}, {"UpDown17", "UpDown18", "UpDown19", "UpDown20"}, 32,
         nullptr, {}, {}, "Button7", {216, 40}},
        {QuantityId::PeriastronAdvance, 2, {"Panel2", {8, 32, 385, 89}},
         {{"Label1", 16, "Periastrondrehung (Grad pro Jahr)", 0},
          {"Label2", 56, "Experimenteller Wert: 4,227", 0},
          {"Label3", 32, "\"Omega Punkt\"", 0}},
         {"Edit4", {292, 16, 77, 22}}, {"UpDown1", "UpDown2", "UpDown3", "UpDown4"}, 40,
         "Panel8", {128, 40}, QColor(0x00, 0x00, 0xFF), "Button9", {208, 56}},
        {QuantityId::TimeDilation, 2, {"Panel3", {8, 128, 385, 89}},
         {{"Label4", 16, "Relativistische Zeitdehnungen (ms) ", 0},
          {"Label5", 56, "Experimenteller Wert: 4,299", 0},
          {"Label6", 32, "\"gamma\"", 0}},
         {"Edit5", {292, 16, 77, 22}}, {"UpDown5", "UpDown6", "UpDown7", "UpDown8"}, 40,
         "Panel9", {128, 40}, QColor(0xFF, 0x00, 0x00), "Button8", {208, 56}},
        {QuantityId::PeriodDecay, 2, {"Panel4", {8, 224, 385, 105}},
         {{"Label7", 16, "Verzögerung des Periastrondurchgangs (10 hoch -12 s pro Sekunde)", 275},
          {"Label8", 72, "berechneter Wert:  -2,423", 0},
          {"Label9", 48, "\"Peri Punkt\"", 0}},
         {"Edit6", {292, 16, 77, 22}}, {"UpDown9", "UpDown10", "UpDown11", "UpDown12"}, 40,
         "Panel10", {128, 56}, QColor(0x00, 0x80, 0x00), "Button10", {192, 72}},
    };
    return panels;
}

const std::array<CommandLayout, 4>& CommandButtons()
{
    // On screen they stand Start, Info, Clipboard, Ende; Tab goes in this order.
    static const std::array<CommandLayout, 4> buttons{{
        {"Button1", "Start", {16, 16, 75, 25}},
        {"Button2", "Info", {104, 16, 75, 25}},
        {"Button3", "Ende", {304, 16, 75, 25}},
        {"Button4", "Clipboard", {192, 16, 97, 25}},
    }};
    return buttons;
}

} // namespace Form1Layout
