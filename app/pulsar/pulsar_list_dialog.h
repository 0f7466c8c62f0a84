#pragma once

#include "app/pulsar/par_opening.h"

#include <QDialog>
#include <QStringList>

#include <optional>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// A list of pulsars to open one from: a search by name above it, what the
// chosen one is below it, Open and Close. The program's own catalogue and
// the pulsar catalogue's database are such lists.
class PulsarListDialog : public QDialog {
    Q_OBJECT
public:
    // Asks for the chosen pulsar to be opened in a pulsar window of its own
    // (pulsarChosen) and closes; nothing while none that opens is chosen.
    void OpenChosen();

signals:
    void pulsarChosen(const OpenedPulsar& opened);

protected:
    // The search, the list and the Open button are named "<prefix>-search",
    // "<prefix>-list" and "<prefix>-open".
    PulsarListDialog(const QString& prefix, const QString& searchHint, QWidget* parent);

    // A row of the list: its text, the names a search finds it by, and
    // whether it opens (a row that does not is greyed).
    QListWidgetItem* AddRow(const QString& text, const QStringList& names, bool opens);
    // Lays out what stands above the search, the search, the list, what
    // stands below it and the buttons, and shows the first row. Call at the
    // end of the constructor.
    void Finish(const std::vector<QWidget*>& above, const std::vector<QWidget*>& below, QSize size);
    // The row chosen in the list (and shown), in the order the rows were added.
    std::optional<std::size_t> ChosenRow() const;

private:
    // What a row (or, without one, no match) shows below the list.
    virtual void Show(std::optional<std::size_t> row) = 0;
    // The pulsar of a row that opens.
    virtual OpenedPulsar Opened(std::size_t row) const = 0;

    void Filter(const QString& text);
    void ShowChosen();

    QLineEdit* search_;
    QListWidget* list_;
    QString openName_;
    QPushButton* open_ = nullptr;
    std::vector<QStringList> names_;
    std::vector<bool> opens_;
};
