#include "app/pulsar/symbol_item_delegate.h"

#include "app/pulsar/set_symbols.h"

#include <QApplication>
#include <QPainter>

#include <cmath>

void PaintWithSymbols(QPainter& painter, const QFont& textFont, const QString& text, const QRect& rect,
                      Qt::Alignment alignment)
{
    // The painter sizes the dot and the index from the face's pixel size.
    QFont font = textFont;
    font.setPixelSize(QFontInfo(textFont).pixelSize());
    const QFontMetricsF metrics(font);
    const qreal baseline = rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
    const RichLine line = WithSymbolsSet(text);
    const qreal left = alignment & Qt::AlignRight ? rect.right() + 1 - RichWidth(font, line) : rect.left();
    painter.save();
    painter.setClipRect(rect);
    PaintRich(painter, font, line, QPointF(left, baseline));
    painter.restore();
}

void SymbolItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    const QString text = plain.text;
    plain.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &plain, widget);
    painter->setPen(plain.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                : QPalette::Text));
    // Half a space in from either edge, so that a number right-aligned in its
    // column does not run into the next column's word.
    const int inset = QFontMetrics(plain.font).horizontalAdvance(QLatin1Char(' ')) / 2;
    PaintWithSymbols(*painter, plain.font, text, textRect.adjusted(inset, 0, -inset, 0), plain.displayAlignment);
}

QSize SymbolItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    QFont font = plain.font;
    font.setPixelSize(QFontInfo(plain.font).pixelSize());
    // A column's text keeps a space's width from its neighbours'.
    const int room = 2 * QFontMetrics(plain.font).horizontalAdvance(QLatin1Char(' '))
                     + 2 * (plain.widget ? plain.widget->style() : QApplication::style())
                               ->pixelMetric(QStyle::PM_FocusFrameHMargin, &plain, plain.widget);
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(int(std::ceil(RichWidth(font, WithSymbolsSet(plain.text)))) + room);
    return size;
}
