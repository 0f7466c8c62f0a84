#pragma once

#include "app/pulsar/pulsar_list_dialog.h"
#include "catalogue/catalogue.h"

class QLabel;

// File → Catalogue: the famous binary pulsars built into the program, a
// search by name, the story of the one chosen and its paper. Opening one
// opens the pulsar window as a timing file would.
class CatalogueDialog : public PulsarListDialog {
    Q_OBJECT
public:
    explicit CatalogueDialog(QWidget* parent = nullptr);

    // The entry chosen in the list, or null.
    const CatalogueEntry* Chosen() const;

private:
    void Show(std::optional<std::size_t> row) override;
    OpenedPulsar Opened(std::size_t row) const override;

    QLabel* story_;
    QLabel* source_;
};
