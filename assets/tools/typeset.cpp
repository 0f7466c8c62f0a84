#include "assets/tools/typeset.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

QColor Ink(const QPainter& painter)
{
    return painter.pen().color();
}

}  // namespace

// Text boxes take their height from the ink, not from the font's line
// metrics, so that fractions and scripts sit as close as a compositor would
// set them. Baselines are snapped to whole pixels to keep the glyphs crisp.
Box Text(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    Box box;
    box.width = metrics.horizontalAdvance(text);
    box.ascent = std::max<qreal>(0, -ink.top());
    box.descent = std::max<qreal>(0, ink.bottom());
    box.paint = [font, text](QPainter& painter, QPointF at) {
        painter.setFont(font);
        painter.drawText(QPointF(at.x(), std::round(at.y())), text);
    };
    return box;
}

Box Space(qreal width)
{
    Box box;
    box.width = width;
    box.paint = [](QPainter&, QPointF) {};
    return box;
}

Box Row(const std::vector<Box>& parts)
{
    Box box;
    for (const Box& part : parts) {
        box.width += part.width;
        box.ascent = std::max(box.ascent, part.ascent);
        box.descent = std::max(box.descent, part.descent);
    }
    box.paint = [parts](QPainter& painter, QPointF at) {
        for (const Box& part : parts) {
            part.paint(painter, at);
            at.rx() += part.width;
        }
    };
    return box;
}

Box Sup(const Box& base, const Box& exponent, qreal raise, qreal kern)
{
    Box box;
    box.width = base.width + kern + exponent.width;
    box.ascent = std::max(base.ascent, raise + exponent.ascent);
    box.descent = std::max(base.descent, exponent.descent - raise);
    box.paint = [base, exponent, raise, kern](QPainter& painter, QPointF at) {
        base.paint(painter, at);
        exponent.paint(painter, QPointF(at.x() + base.width + kern, at.y() - raise));
    };
    return box;
}

Box Sub(const Box& base, const Box& index, qreal lower, qreal kern)
{
    Box box;
    box.width = base.width + kern + index.width;
    box.ascent = std::max(base.ascent, index.ascent - lower);
    box.descent = std::max(base.descent, lower + index.descent);
    box.paint = [base, index, lower, kern](QPainter& painter, QPointF at) {
        base.paint(painter, at);
        index.paint(painter, QPointF(at.x() + base.width + kern, at.y() + lower));
    };
    return box;
}

Box SubSup(const Box& base, const Box& index, const Box& exponent, qreal lower, qreal raise)
{
    Box box;
    box.width = base.width + std::max(index.width, exponent.width + 0.5);
    box.ascent = std::max({base.ascent, raise + exponent.ascent, index.ascent - lower});
    box.descent = std::max({base.descent, lower + index.descent, exponent.descent - raise});
    box.paint = [=](QPainter& painter, QPointF at) {
        base.paint(painter, at);
        index.paint(painter, QPointF(at.x() + base.width, at.y() + lower));
        exponent.paint(painter, QPointF(at.x() + base.width + 0.5, at.y() - raise));
    };
    return box;
}

// The bar is one pixel thick and lies on whole pixels; numerator and
// denominator are centred over it, `gap` pixels clear of it.
Box Frac(const Box& numerator, const Box& denominator, qreal axis, qreal gap, qreal overhang)
{
    const qreal barTop = -std::round(axis + 0.5);  // relative to the baseline
    const qreal numBase = std::round(barTop - gap - numerator.descent);
    const qreal denBase = std::round(barTop + 1 + gap + denominator.ascent);
    Box box;
    box.width = std::ceil(std::max(numerator.width, denominator.width) + 2 * overhang) + 2;
    box.ascent = -(numBase - numerator.ascent);
    box.descent = denBase + denominator.descent;
    const qreal width = box.width;
    box.paint = [=](QPainter& painter, QPointF at) {
        const qreal x0 = std::round(at.x()) + 1;
        const qreal y0 = std::round(at.y());
        painter.fillRect(QRectF(x0, y0 + barTop, width - 2, 1), Ink(painter));
        numerator.paint(painter, QPointF(at.x() + (width - numerator.width) / 2, y0 + numBase));
        denominator.paint(painter, QPointF(at.x() + (width - denominator.width) / 2, y0 + denBase));
    };
    return box;
}

// Parentheses grown to the content, drawn as tapering crescents like the
// big delimiters of a formula font (a scaled glyph would turn too heavy).
Box Parens(const Box& content, qreal axis, qreal minHalfHeight, qreal clearance)
{
    const qreal half = std::max({content.ascent - axis, content.descent + axis, minHalfHeight}) + clearance;
    const qreal bracket = std::max<qreal>(4.5, 2 * half * 0.14);
    const qreal stroke = 1.0 + 2 * half * 0.022;
    const qreal pad = 1.5, gap = 1.5;
    Box box;
    box.width = 2 * (pad + bracket + gap) + content.width;
    box.ascent = axis + half;
    box.descent = half - axis;
    box.paint = [=](QPainter& painter, QPointF at) {
        const qreal top = at.y() - axis - half;
        const qreal bottom = at.y() - axis + half;
        const qreal h = bottom - top;
        auto crescent = [&](qreal xEnd, qreal xBelly, qreal sign) {
            // Outer curve from top to bottom, inner curve back; the ends taper.
            QPainterPath path;
            path.moveTo(xEnd, top);
            path.cubicTo(xBelly, top + h * 0.22, xBelly, bottom - h * 0.22, xEnd, bottom);
            path.lineTo(xEnd + sign * 0.5, bottom - 0.2);
            path.cubicTo(xBelly + sign * stroke * 1.35, bottom - h * 0.24,
                         xBelly + sign * stroke * 1.35, top + h * 0.24, xEnd + sign * 0.5, top + 0.2);
            path.closeSubpath();
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Ink(painter));
            painter.drawPath(path);
            painter.restore();
        };
        const qreal left = at.x() + pad;
        crescent(left + bracket, left, +1);
        content.paint(painter, QPointF(left + bracket + gap, at.y()));
        const qreal right = left + bracket + gap + content.width + gap;
        crescent(right, right + bracket, -1);
    };
    return box;
}

Box DotAbove(const Box& base, qreal dx, qreal radius)
{
    const qreal lift = base.ascent + 2.2 + radius;
    Box box = base;
    box.ascent = lift + radius;
    box.paint = [base, dx, radius, lift](QPainter& painter, QPointF at) {
        base.paint(painter, at);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ink(painter));
        painter.drawEllipse(QPointF(at.x() + dx, std::round(at.y()) - lift), radius, radius);
        painter.restore();
    };
    return box;
}

// The astronomical sign of the Sun: a ring with a dot in its centre.
Box Sun(qreal diameter)
{
    Box box;
    box.width = diameter + 1.5;
    box.ascent = diameter;
    box.paint = [diameter](QPainter& painter, QPointF at) {
        const qreal r = diameter / 2;
        const QPointF centre(at.x() + 0.75 + r, std::round(at.y()) - r);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Ink(painter), 0.9));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, r - 0.45, r - 0.45);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ink(painter));
        painter.drawEllipse(centre, 0.75, 0.75);
        painter.restore();
    };
    return box;
}

std::vector<Token> Parse(const QString& markup, const QFont& body, const QFont& formula,
                         const std::map<QString, Box>& symbols)
{
    const qreal space = QFontMetricsF(body).horizontalAdvance(QLatin1Char(' '));
    std::vector<Token> tokens;
    QString text;
    auto flush = [&] {
        if (!text.isEmpty())
            tokens.push_back({Token::Piece, Text(body, text)});
        text.clear();
    };
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        if (c == QLatin1Char(' ')) {
            flush();
            tokens.push_back({Token::Glue, Space(space)});
        } else if (c == QLatin1Char('~')) {
            flush();
            tokens.push_back({Token::Piece, Space(space)});
        } else if (c == QLatin1Char('|')) {
            // Leave at least three letters on either side of a break.
            qsizetype before = 0, after = 0;
            for (qsizetype j = i - 1; j >= 0 && (markup[j].isLetter() || markup[j] == QLatin1Char('|')); --j)
                before += markup[j].isLetter();
            for (qsizetype j = i + 1; j < markup.size() && (markup[j].isLetter() || markup[j] == QLatin1Char('|')); ++j)
                after += markup[j].isLetter();
            if (before < 3 || after < 3)
                continue;
            flush();
            tokens.push_back({Token::Hyphen, Text(body, QStringLiteral("-"))});
        } else if (c == QLatin1Char('@')) {
            flush();
            const qsizetype end = markup.indexOf(QLatin1Char('@'), i + 1);
            const QString name = markup.mid(i + 1, end - i - 1);
            const auto found = symbols.find(name);
            if (found == symbols.end()) {
                std::fprintf(stderr, "unknown symbol @%s@\n", qPrintable(name));
                std::abort();
            }
            tokens.push_back({Token::Piece, found->second});
            i = end;
        } else if (c == QLatin1Char('{')) {
            flush();
            const qsizetype end = markup.indexOf(QLatin1Char('}'), i + 1);
            QString upright = markup.mid(i + 1, end - i - 1);
            upright.replace(QLatin1Char('~'), QChar(0x00a0));
            tokens.push_back({Token::Piece, Text(formula, upright)});
            i = end;
        } else if (c == QLatin1Char('-') && i + 1 < markup.size() && markup[i + 1].isLetter()) {
            text += c;
            flush();
            tokens.push_back({Token::Break, Space(0)});
        } else {
            text += c;
        }
    }
    flush();
    return tokens;
}

namespace {

struct LineMeasure {
    qreal natural = 0;  // pieces plus glue at its natural width
    int glues = 0;
};

LineMeasure Measure(const std::vector<Token>& tokens, size_t begin, size_t end, qreal space)
{
    LineMeasure m;
    for (size_t i = begin; i < end; ++i) {
        if (tokens[i].kind == Token::Piece)
            m.natural += tokens[i].box.width;
        else if (tokens[i].kind == Token::Glue) {
            m.natural += space;
            ++m.glues;
        }
    }
    if (end < tokens.size() && tokens[end].kind == Token::Hyphen)
        m.natural += tokens[end].box.width;
    return m;
}

}  // namespace

qreal NaturalLength(const std::vector<Token>& tokens, const QFont& body)
{
    return Measure(tokens, 0, tokens.size(), QFontMetricsF(body).horizontalAdvance(QLatin1Char(' '))).natural;
}

// An optimal-fit line breaker in the manner of the classic compositor's
// algorithm: minimises, over all breakings into exactly `lines` lines, the sum
// of squared (line penalty + badness) plus hyphen demerits, where badness
// grows with the cube of how far the spaces stretch or shrink.
bool SetParagraph(QPainter& painter, const std::vector<Token>& tokens, const LineFrame& frame,
                  int lines, const QFont& body, bool justifyLast)
{
    const qreal space = QFontMetricsF(body).horizontalAdvance(QLatin1Char(' '));
    std::vector<size_t> breaks{0};  // position where a line may begin: after token k-1
    for (size_t k = 0; k < tokens.size(); ++k)
        if (tokens[k].kind != Token::Piece)
            breaks.push_back(k);
    breaks.push_back(tokens.size());
    // A line ending at break k (token index) starts the next line at k + 1;
    // the first line starts at 0.
    auto startAfter = [&](size_t bi) { return bi == 0 ? size_t(0) : breaks[bi] + 1; };

    const double inf = std::numeric_limits<double>::infinity();
    const size_t nb = breaks.size();
    std::vector<std::vector<double>> cost(lines + 1, std::vector<double>(nb, inf));
    std::vector<std::vector<size_t>> from(lines + 1, std::vector<size_t>(nb, 0));
    cost[0][0] = 0;
    auto lineCost = [&](int line, size_t bFrom, size_t bTo, bool last) -> double {
        const size_t begin = startAfter(bFrom);
        const size_t end = breaks[bTo];
        if (end <= begin)
            return inf;
        const LineMeasure m = Measure(tokens, begin, end, space);
        const qreal slack = frame.width(line) - m.natural;
        const bool hyphen = end < tokens.size() && tokens[end].kind == Token::Hyphen;
        if (last && !justifyLast)
            return slack < 0 ? inf : 0;
        if (m.glues == 0)
            return std::abs(slack) < 0.5 ? 0 : inf;
        const qreal shrinkable = m.glues * space * 0.22;
        const qreal stretchable = m.glues * space * 0.9;
        if (slack < -shrinkable)
            return inf;
        const double ratio = slack >= 0 ? slack / stretchable : -slack / shrinkable;
        const double badness = std::min(1e5, 100 * ratio * ratio * ratio);
        double demerits = (10 + badness) * (10 + badness);
        if (hyphen)
            demerits += 100 * 100;
        return demerits;
    };
    for (int line = 0; line < lines; ++line) {
        const bool last = line == lines - 1;
        for (size_t a = 0; a < nb; ++a) {
            if (cost[line][a] == inf)
                continue;
            for (size_t b = a + 1; b < nb; ++b) {
                if (last && b != nb - 1)
                    continue;
                double c = lineCost(line, a, b, last);
                if (c == inf)
                    continue;
                const bool hyphenB = breaks[b] < tokens.size() && tokens[breaks[b]].kind == Token::Hyphen;
                const bool hyphenA = a > 0 && tokens[breaks[a]].kind == Token::Hyphen;
                if (hyphenA && hyphenB)
                    c += 40000;
                if (cost[line][a] + c < cost[line + 1][b]) {
                    cost[line + 1][b] = cost[line][a] + c;
                    from[line + 1][b] = a;
                }
            }
        }
    }
    if (cost[lines][nb - 1] == inf) {
        for (int line = 0; line <= lines; ++line) {
            int reachable = 0;
            size_t furthest = 0;
            for (size_t b = 0; b < nb; ++b)
                if (cost[line][b] < inf) {
                    ++reachable;
                    furthest = b;
                }
            std::fprintf(stderr, "  after %d lines: %d breaks reachable, furthest token %zu of %zu\n", line,
                         reachable, breaks[furthest], tokens.size());
        }
        return false;
    }

    std::vector<size_t> chosen(lines + 1);
    chosen[lines] = nb - 1;
    for (int line = lines; line > 0; --line)
        chosen[line - 1] = from[line][chosen[line]];

    for (int line = 0; line < lines; ++line) {
        const size_t begin = startAfter(chosen[line]);
        const size_t end = breaks[chosen[line + 1]];
        const LineMeasure m = Measure(tokens, begin, end, space);
        const bool last = line == lines - 1;
        const qreal slack = frame.width(line) - m.natural;
        const qreal extra = (!last || justifyLast) && m.glues > 0 ? slack / m.glues : 0;
        std::fprintf(stderr, "  line %d: slack %6.1f over %2d spaces (%.2f of a space)\n", line,
                     slack, m.glues, m.glues ? slack / m.glues / space : 0.0);
        const qreal baseline = frame.baseline(line);
        qreal x = frame.left(line);
        for (size_t i = begin; i < end; ++i) {
            if (tokens[i].kind == Token::Piece) {
                tokens[i].box.paint(painter, QPointF(x, baseline));
                x += tokens[i].box.width;
            } else if (tokens[i].kind == Token::Glue) {
                x += space + extra;
            }
        }
        if (end < tokens.size() && tokens[end].kind == Token::Hyphen)
            tokens[end].box.paint(painter, QPointF(x, baseline));
    }
    return true;
}
