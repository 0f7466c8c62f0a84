#include "render/rich_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <iterator>

namespace {

// Indices and exponents at seven tenths of the letters' size, an index a
// quarter of an em below the baseline, an exponent near the capitals' top.
constexpr qreal SmallScale = 0.7;
constexpr qreal IndexDrop = 0.22;
constexpr qreal ExponentRise = 0.42;
constexpr qreal SunDiameter = 0.5;

QFont smaller(const QFont& font)
{
    QFont small = font;
    small.setPixelSize(std::max(1, qRound(font.pixelSize() * SmallScale)));
    return small;
}

// Walks the line, calling paint (when given) with each run's place; returns the advance.
template <class Paint>
qreal walk(const QFont& font, const RichLine& line, Paint paint)
{
    const QFont small = smaller(font);
    const QFontMetricsF full(font), reduced(small);
    const qreal em = font.pixelSize();
    qreal x = 0;
    QRectF lastGlyph; // ink of the last glyph set, relative to the baseline
    for (auto it = line.begin(); it != line.end(); ++it) {
        const TextRun& run = *it;
        const bool dotFollows = std::next(it) != line.end() && std::next(it)->kind == TextRun::DotAbove;
        switch (run.kind) {
        case TextRun::Plain:
        case TextRun::Index:
        case TextRun::Exponent: {
            const bool plain = run.kind == TextRun::Plain;
            const QFontMetricsF& metrics = plain ? full : reduced;
            const qreal y = run.kind == TextRun::Index ? IndexDrop * em
                            : run.kind == TextRun::Exponent ? -ExponentRise * em : 0;
            paint(run, plain ? font : small, QPointF(x, y));
            // Only a dot above needs the glyph's ink, and measuring it is slow.
            if (dotFollows && !run.text.isEmpty()) {
                const QString last = run.text.right(1);
                const qreal before = metrics.horizontalAdvance(run.text.chopped(1));
                lastGlyph = metrics.tightBoundingRect(last).translated(x + before, y);
            }
            x += metrics.horizontalAdvance(run.text);
            break;
        }
        case TextRun::DotAbove:
            paint(run, font, QPointF(lastGlyph.center().x(), lastGlyph.top() - 0.16 * em));
            break;
        case TextRun::SunIndex: {
            const qreal d = SunDiameter * em;
            paint(run, font, QPointF(x + 0.08 * em + d / 2, 0.12 * em - d / 2));
            x += d + 0.16 * em;
            break;
        }
        }
    }
    return x;
}

} // namespace

RichLine& operator<<(RichLine& line, const QString& text)
{
    line.push_back({TextRun::Plain, text});
    return line;
}

RichLine& operator<<(RichLine& line, const TextRun& run)
{
    line.push_back(run);
    return line;
}

RichLine& operator<<(RichLine& line, const RichLine& more)
{
    line.insert(line.end(), more.begin(), more.end());
    return line;
}

qreal RichWidth(const QFont& font, const RichLine& line)
{
    return walk(font, line, [](const TextRun&, const QFont&, QPointF) {});
}

void PaintRich(QPainter& painter, const QFont& font, const RichLine& line, QPointF origin)
{
    const qreal em = font.pixelSize();
    const QColor ink = painter.pen().color();
    walk(font, line, [&](const TextRun& run, const QFont& runFont, QPointF at) {
        const QPointF p = origin + at;
        switch (run.kind) {
        case TextRun::DotAbove:
            painter.save();
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            painter.drawEllipse(p, 0.065 * em, 0.065 * em);
            painter.restore();
            break;
        case TextRun::SunIndex: {
            const qreal d = SunDiameter * em;
            const qreal stroke = 0.07 * em;
            painter.save();
            painter.setPen(QPen(ink, stroke));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(p, (d - stroke) / 2, (d - stroke) / 2);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            painter.drawEllipse(p, 0.06 * em, 0.06 * em);
            painter.restore();
            break;
        }
        default:
            painter.setFont(runFont);
            painter.drawText(p, run.text);
        }
    });
}

QImage RichPicture(const QFont& font, const RichLine& line, QSize size, QPointF origin, qreal pixelRatio,
                   const QColor& colour)
{
    QImage picture((QSizeF(size) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(colour);
    PaintRich(painter, font, line, origin);
    return picture;
}
