#include "app/pulsar/symbol_combo_box.h"

#include "app/pulsar/set_symbols.h"

#include <QApplication>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace {

// Paints the text with its symbols set, centred in the rectangle's height.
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

class SymbolItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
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
};

} // namespace

SymbolComboBox::SymbolComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new SymbolItemDelegate(this));
}

void SymbolComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString text = option.currentText;
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // In the pen the style left for the label: a focused box's highlighted text.
    PaintWithSymbols(painter, font(), text, field.adjusted(2, 0, 0, 0));
}
