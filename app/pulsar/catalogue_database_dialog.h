#pragma once

#include "app/pulsar/par_opening.h"
#include "reports/catalogue_database.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// File → Open catalogue database: the binaries of the pulsar catalogue's
// database that measure two or more relativistic effects, a search by J or
// B name, and the one chosen opened as its timing file would be. A block
// the reader refuses stays in the list, greyed, with its reason.
class CatalogueDatabaseDialog : public QDialog {
    Q_OBJECT
public:
    explicit CatalogueDatabaseDialog(CatalogueDatabase database, QWidget* parent = nullptr);

    // The binary chosen in the list (shown and readable), or null.
    const CatalogueBinary* Chosen() const;
    // Asks for the chosen binary to be opened in a pulsar window of its own
    // (pulsarChosen) and closes.
    void OpenChosen();

signals:
    void pulsarChosen(const OpenedPulsar& opened);

private:
    void Filter(const QString& text);
    void ShowChosen();

    CatalogueDatabase database_;
    std::vector<CatalogueBinary> binaries_;
    QLineEdit* search_;
    QListWidget* list_;
    QLabel* details_;
    QPushButton* open_;
};
