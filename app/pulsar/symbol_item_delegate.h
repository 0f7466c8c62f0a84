#pragma once

#include <QFont>
#include <QRect>
#include <QStyledItemDelegate>

class QPainter;

// Paints the text with its symbols set as the chart sets them (ω̇, Ṗb, h3,
// M☉, 10⁻¹²), centred in the rectangle's height, at its left or right as
// aligned, in the painter's pen.
void PaintWithSymbols(QPainter& painter, const QFont& textFont, const QString& text, const QRect& rect,
                      Qt::Alignment alignment = Qt::AlignLeft);

// Items whose text is plain (found, read aloud, copied and typed to as
// such) painted with their symbols set: the bundled face has no Sun sign
// and cannot place the dot over the omega, nor has a superscript minus.
class SymbolItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // As wide as the text set, with room either side.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
