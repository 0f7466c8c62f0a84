#pragma once

#include <QComboBox>

// The "Masses from" box: its items are plain text (found, read aloud and
// typed to as such), painted with their symbols set as the chart sets them.
class SymbolComboBox : public QComboBox {
public:
    explicit SymbolComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
