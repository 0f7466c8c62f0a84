#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <vector>

// A line of chart text with the few marks the bundled face lacks or cannot
// place by itself: the dot of a time derivative (ω̇, Ṗ), indices (m_P, P_b,
// h_3), exponents (10⁻¹²) and the sign of the Sun (M⊙). Each is set from the
// face's own glyphs or drawn as a figure, so every format shows the same.
struct TextRun {
    enum Kind { Plain, Index, Exponent, DotAbove, SunIndex };
    Kind kind = Plain;
    QString text; // empty for DotAbove and SunIndex
    friend bool operator==(const TextRun&, const TextRun&) = default;
};
using RichLine = std::vector<TextRun>;

RichLine& operator<<(RichLine& line, const QString& text);
RichLine& operator<<(RichLine& line, const TextRun& run);
RichLine& operator<<(RichLine& line, const RichLine& more);

// The advance of the line in the font, device units.
qreal RichWidth(const QFont& font, const RichLine& line);

// Paints the line with its baseline starting at origin, in the painter's pen colour.
void PaintRich(QPainter& painter, const QFont& font, const RichLine& line, QPointF origin);

// The line alone as a transparent picture of the given size (device-independent
// units) at the given pixel ratio, its baseline starting at origin: for widgets
// whose own text layout cannot set a symbol as the chart does.
QImage RichPicture(const QFont& font, const RichLine& line, QSize size, QPointF origin, qreal pixelRatio,
                   const QColor& colour);
