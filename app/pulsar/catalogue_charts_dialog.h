#pragma once

#include <QDialog>

// File → Catalogue charts: the two charts orbelin-chart --catalogue-chart
// draws, every test of general relativity and the masses of all systems, in
// the window's language, each on a tab of its own.
class CatalogueChartsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CatalogueChartsDialog(QWidget* parent = nullptr);
};
