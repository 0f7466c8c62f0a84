#pragma once

#include "app/pulsar/par_opening.h"
#include "catalogue/catalogue.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// File → Catalogue: the famous binary pulsars built into the program, a
// search by name, the story of the one chosen and its paper. Opening one
// opens the pulsar window as a timing file would.
class CatalogueDialog : public QDialog {
    Q_OBJECT
public:
    explicit CatalogueDialog(QWidget* parent = nullptr);

    // The entry chosen in the list, or null.
    const CatalogueEntry* Chosen() const;
    // Asks for the chosen entry to be opened in a pulsar window of its own
    // (pulsarChosen) and closes.
    void OpenChosen();

signals:
    void pulsarChosen(const OpenedPulsar& opened);

private:
    void Filter(const QString& text);
    void ShowChosen();

    QLineEdit* search_;
    QListWidget* list_;
    QLabel* story_;
    QLabel* source_;
    QPushButton* open_;
};
