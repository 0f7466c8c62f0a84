#pragma once

// A small box-and-glue typesetter for the info picture: enough of a formula
// layout (fractions, scripts, big parentheses) and of paragraph breaking
// (justified lines, hyphenation points) to set one textbook page by hand.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

#include <functional>
#include <map>
#include <vector>

// A box has a width, a height above and a depth below its baseline, and paints
// itself with its baseline's left end at the given point, in the pen colour.
struct Box {
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    std::function<void(QPainter&, QPointF)> paint;
};

// Formula building blocks.
Box Text(const QFont& font, const QString& text);
Box Space(qreal width);
Box Row(const std::vector<Box>& parts);
Box Sup(const Box& base, const Box& exponent, qreal raise, qreal kern = 0);
Box Sub(const Box& base, const Box& index, qreal lower, qreal kern = 0);
// Index and exponent stacked over each other right of the base.
Box SubSup(const Box& base, const Box& index, const Box& exponent, qreal lower, qreal raise);
Box Frac(const Box& numerator, const Box& denominator, qreal axis, qreal gap = 3, qreal overhang = 2);
Box Parens(const Box& content, qreal axis, qreal minHalfHeight = 0, qreal clearance = 2.5);
Box DotAbove(const Box& base, qreal dx, qreal radius = 1.1);
Box Sun(qreal diameter);

// One paragraph as a list of tokens: pieces of words, breakable spaces and
// breakable hyphenation points.
struct Token {
    enum Kind { Piece, Glue, Hyphen, Break } kind;  // Break: after a hard hyphen
    Box box;
};

// Parses paragraph markup into tokens.
//   ' '      breakable space       '~'     non-breaking space
//   '|'      hyphenation point     '@x@'   the symbol box named x
//   '{...}'  upright formula text  other   body text
// A hard hyphen inside a word is a break point too.
std::vector<Token> Parse(const QString& markup, const QFont& body, const QFont& formula,
                         const std::map<QString, Box>& symbols);

// The paragraph's length set in one line at natural spacing, in pixels.
qreal NaturalLength(const std::vector<Token>& tokens, const QFont& body);

// Where each line of a paragraph goes: left edge, width and baseline, by
// line index.
struct LineFrame {
    std::function<qreal(int)> left;
    std::function<qreal(int)> width;
    std::function<qreal(int)> baseline;
};

// Breaks the tokens into exactly `lines` lines (the cheapest such breaking,
// counting loose spacing and hyphens), and paints them justified, the last
// line flush left. Returns false if no breaking into that many lines fits.
bool SetParagraph(QPainter& painter, const std::vector<Token>& tokens, const LineFrame& frame,
                  int lines, const QFont& body, bool justifyLast = false);
