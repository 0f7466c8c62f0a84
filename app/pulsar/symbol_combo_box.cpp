#include "app/pulsar/symbol_combo_box.h"

#include "app/pulsar/symbol_item_delegate.h"

#include <QStylePainter>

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
