#include "app/pulsar/catalogue_database_dialog.h"

#include <QFileInfo>
#include <QLabel>

namespace {

QString namesOf(const CatalogueBinary& binary)
{
    QString names = QString::fromStdString(binary.block->psrj);
    if (!binary.block->psrb.empty())
        names += QStringLiteral(" (%1)").arg(QString::fromStdString(binary.block->psrb));
    return names;
}

} // namespace

CatalogueDatabaseDialog::CatalogueDatabaseDialog(CatalogueDatabase database, QWidget* parent)
    : PulsarListDialog(QStringLiteral("database"), tr("J- oder B-Namen suchen"), parent),
      database_(std::move(database)), binaries_(CatalogueBinaries(database_))
{
    //: The window title; %1 is the database's file name.
    setWindowTitle(tr("Katalogdatenbank %1").arg(QFileInfo(QString::fromStdString(database_.file)).fileName()));
    details_ = new QLabel(this);
    details_->setObjectName(QStringLiteral("database-details"));
    details_->setWordWrap(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (const CatalogueBinary& binary : binaries_)
        AddRow(namesOf(binary),
               {QString::fromStdString(binary.block->psrj), QString::fromStdString(binary.block->psrb)},
               !binary.refusal);
    //: Above the list; %1 is how many binaries it holds.
    auto* count = new QLabel(tr("Doppelsternpulsare mit mindestens zwei relativistischen Effekten: %1")
                                 .arg(binaries_.size()),
                             this);
    Finish({count}, {details_}, QSize(480, 520));
}

const CatalogueBinary* CatalogueDatabaseDialog::Chosen() const
{
    const std::optional<std::size_t> row = ChosenRow();
    return row ? &binaries_[*row] : nullptr;
}

OpenedPulsar CatalogueDatabaseDialog::Opened(std::size_t row) const
{
    return OpenCataloguePulsar(database_, *binaries_[row].block);
}

void CatalogueDatabaseDialog::Show(std::optional<std::size_t> row)
{
    if (!row) {
        details_->setText(tr("Kein Doppelsternpulsar dieses Namens in der Datenbank."));
        return;
    }
    const CatalogueBinary& binary = binaries_[*row];
    if (binary.refusal) {
        //: %1 is "file:line: reason", the reason in English.
        details_->setText(tr("Nicht lesbar: %1").arg(ErrorText(*binary.refusal)));
        return;
    }
    QStringList effects;
    for (const std::string& key : binary.effects)
        effects << QString::fromStdString(key);
    //: %1 is the companion's kind as the catalogue writes it (NS, He, CO, MS, ...), %2 the effects' keys.
    details_->setText(tr("Begleiter: %1. Gemessene Effekte: %2.")
                          .arg(binary.companion.empty() ? QStringLiteral("–") : QString::fromStdString(binary.companion),
                               effects.join(QLatin1String(", "))));
}
