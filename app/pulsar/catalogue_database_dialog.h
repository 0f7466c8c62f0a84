#pragma once

#include "app/pulsar/pulsar_list_dialog.h"
#include "reports/catalogue_database.h"

#include <vector>

class QLabel;

// File → Open catalogue database: the binaries of the pulsar catalogue's
// database that measure two or more relativistic effects, a search by J or
// B name, and the one chosen opened as its timing file would be. A block
// the reader refuses stays in the list, greyed, with its reason.
class CatalogueDatabaseDialog : public PulsarListDialog {
    Q_OBJECT
public:
    explicit CatalogueDatabaseDialog(CatalogueDatabase database, QWidget* parent = nullptr);

    // The binary chosen in the list (shown, readable or not), or null.
    const CatalogueBinary* Chosen() const;

private:
    void Show(std::optional<std::size_t> row) override;
    OpenedPulsar Opened(std::size_t row) const override;

    CatalogueDatabase database_;
    std::vector<CatalogueBinary> binaries_;
    QLabel* details_;
};
