#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

// The classic, unthemed look of the window: its colours and its fonts.
namespace ClassicLook {

inline const QColor ClientColour{0x64, 0x64, 0x64};   // the window's client area
inline const QColor BoxColour{0x41, 0x41, 0x41};      // group boxes, command bar, info panel
inline const QColor QuantityColour{0x3C, 0x3C, 0x3C}; // the five quantity panels
inline const QColor BtnFace{0xC0, 0xC0, 0xC0};
inline const QColor BtnHighlight{0xFF, 0xFF, 0xFF};   // light bevel lines
inline const QColor BtnShadow{0x80, 0x80, 0x80};      // dark bevel lines
inline const QColor WindowFrame{0x00, 0x00, 0x00};    // group box frames, edit borders
inline const QColor WindowText{0x00, 0x00, 0x00};

// Gives the application the bundled fonts, the built-in "Windows" style,
// the classic palette and the form font. Needs a QApplication.
void ApplyClassicLook();

// The classic Windows system colours, for the "Windows" style.
QPalette Palette();

// Fonts by their pixel height. "MS Sans Serif" and "Courier" are not free;
// the bundled Liberation Sans and Liberation Mono stand in for them.
QFont FormFont();    // 11 px regular
QFont CaptionFont(); // 13 px bold: box captions, labels, command buttons
QFont InfoFont();    // 13 px regular: the info panel's label
QFont ValueFont();   // 16 px bold monospace: the value fields

} // namespace ClassicLook
