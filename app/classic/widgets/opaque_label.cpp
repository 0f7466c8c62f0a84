#include "app/classic/widgets/opaque_label.h"

#include <QPainter>

OpaqueLabel::OpaqueLabel(const QString& text, const QFont& font, const QColor& textColour,
                         const QColor& background, QWidget* parent)
    : QWidget(parent), text_(text), textColour_(textColour), background_(background)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setFont(font);
    resize(fontMetrics().horizontalAdvance(text_), LineHeight());
}

// Lines are 16 pixels apart for the 13-pixel faces, as the layout expects.
int OpaqueLabel::LineHeight() const
{
    return qMax(16, fontMetrics().height());
}

void OpaqueLabel::WrapToWidth(int width)
{
    wrap_ = true;
    resize(width, 16);
    resize(width, int(Lines().size()) * LineHeight());
}

// The text broken at word boundaries into lines that fit the width.
QStringList OpaqueLabel::Lines() const
{
    if (!wrap_)
        return {text_};
    QStringList lines;
    QString line;
    for (const QString& w : text_.split(QLatin1Char(' '))) {
        const QString candidate = line.isEmpty() ? w : line + QLatin1Char(' ') + w;
        if (!line.isEmpty() && fontMetrics().horizontalAdvance(candidate) > width()) {
            lines << line;
            line = w;
        } else {
            line = candidate;
        }
    }
    lines << line;
    return lines;
}

void OpaqueLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
    p.setPen(textColour_);
    int y = 0;
    for (const QString& line : Lines()) {
        p.drawText(QRect(0, y, width(), LineHeight()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
        y += LineHeight();
    }
}
