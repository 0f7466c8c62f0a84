#pragma once

#include "params/quantity.h"

#include <QRect>
#include <QtGlobal>

#include <array>
#include <vector>

// The stored layout of the window: positions in pixels relative to the
// parent's client area, in creation order (which is also stacking order),
// with every control's caption and what its event does. Captions are the
// German source texts (UTF-8) of the translation context "TForm1"; the window
// shows them translated.
namespace Form1Layout {

inline constexpr QSize ClientExtentWithInfo{1017, 697};
inline constexpr QSize ClientExtent{1017, 673};
inline constexpr QRect NormalBounds{160, 254, 1076, 1213}; // outer size, frame included

struct PanelLayout {
    const char* name;
    QRect geometry;
};
inline constexpr PanelLayout Image2{"Image2", {8, 688, 555, 555}};
inline constexpr PanelLayout Panel1{"Panel1", {8, 8, 600, 600}};
inline constexpr PanelLayout Image1{"Image1", {0, 0, 600, 600}};
inline constexpr PanelLayout PaintBox1{"PaintBox1", {40, 5, 555, 555}};
inline constexpr PanelLayout PaintBox2{"PaintBox2", {0, 0, 600, 600}};
inline constexpr PanelLayout Panel7{"Panel7", {8, 616, 1009, 57}};
inline constexpr PanelLayout Panel11{"Panel11", {8, 8, 1009, 689}};
inline constexpr PanelLayout Image3{"Image3", {4, 8, 1000, 625}};
inline constexpr QPoint Label12Pos{856, 664};

struct GroupBoxLayout {
    PanelLayout box;
    const char* caption; // UTF-8
};
inline constexpr GroupBoxLayout GroupBox1{{"GroupBox1", {616, 8, 401, 217}},
                                          QT_TRANSLATE_NOOP("TForm1", " Kepler-Daten ")};
inline constexpr GroupBoxLayout GroupBox2{{"GroupBox2", {616, 272, 401, 337}},
                                          QT_TRANSLATE_NOOP("TForm1", " relativistische Daten ")};

struct LabelLayout {
    const char* name;
    int top;
    // UTF-8; where it holds %1, the quantity's measured value goes there, in
    // the window language's decimal notation.
    const char* caption;
    int wrapWidth; // 0: one line sized to the text
};

struct QuantityLayout {
    QuantityId quantity;
    int groupBox; // 1 or 2
    PanelLayout panel;
    std::vector<LabelLayout> labels;
    PanelLayout field;
    std::array<const char*, 4> spinners;
    int spinnerTop;
    const char* swatch; // nullptr: no legend swatch; its colour is the curve's
    QPoint swatchPos;
    const char* reset; // restores the measured value and redraws
    QPoint resetPos;
};

inline constexpr int LabelLeft = 12;
inline constexpr std::array<int, 4> SpinnerLefts{292, 312, 332, 352};
inline constexpr QSize SpinnerSize{17, 33};
inline constexpr QSize ResetSize{17, 17};
inline constexpr QSize SwatchSize{145, 9};

// The five quantity panels in creation order: GroupBox1 holds the first two.
const std::vector<QuantityLayout>& QuantityPanels();

// What a button of the command bar or the info panel does.
enum class Command { Start, Info, Quit, Clipboard, ToProgram };

struct ButtonLayout {
    const char* name;
    const char* caption; // UTF-8
    QRect geometry;
    Command command;
};
// The command bar's buttons in creation order.
const std::array<ButtonLayout, 4>& CommandButtons();
// "Zum Programm" on the info panel.
const ButtonLayout& Button5();

// Every control that takes the focus from the keyboard, in tab order.
const std::vector<const char*>& TabOrder();

} // namespace Form1Layout
