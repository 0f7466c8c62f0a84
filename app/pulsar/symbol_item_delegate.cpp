#include "app/pulsar/symbol_item_delegate.h"

#include "app/pulsar/set_symbols.h"

#include <QApplication>
#include <QPainter>

void PaintWithSymbols(QPainter& painter, const QFont& textFont, const QString& text, const QRect& rect)
{
    // The painter sizes the dot and the index from the face's pixel size.
    QFont font = textFont;
    font.setPixelSize(QFontInfo(textFont).pixelSize());
    const QFontMetricsF metrics(font);
    const qreal baseline = rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
    painter.save();
    painter.setClipRect(rect);
    PaintRich(painter, font, WithSymbolsSet(text), QPointF(rect.left(), baseline));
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
    PaintWithSymbols(*painter, plain.font, text, textRect);
}
