#pragma once

#include "reports/catalogue_table.h"

#include <QDialog>

#include <vector>

class QTableWidget;

// File → Catalogue as a table: every entry of the built-in catalogue side
// by side, as orbelin-chart --catalogue-table gives it: the masses, the pair
// they come from, each other test's ratio and verdict. Sortable by any
// column; saved as CSV for spreadsheets.
class CatalogueTableDialog : public QDialog {
    Q_OBJECT
public:
    explicit CatalogueTableDialog(QWidget* parent = nullptr);

    // The CSV the export writes.
    QByteArray Csv() const;
    // Writes it to path; false, with the error reporter told why, where it cannot.
    bool SaveCsv(const QString& path) const;

private:
    void ChooseCsvFile();

    std::vector<CatalogueRow> rows_;
    QTableWidget* table_;
};
