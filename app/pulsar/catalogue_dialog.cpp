#include "app/pulsar/catalogue_dialog.h"

#include "app/orbelin_application.h"
#include "app/pulsar/locale_numbers.h"
#include "app/pulsar/par_opening.h"

#include <QLabel>
#include <QListWidgetItem>

CatalogueDialog::CatalogueDialog(QWidget* parent)
    : PulsarListDialog(QStringLiteral("catalogue"), tr("Name suchen"), parent)
{
    setWindowTitle(tr("Katalog"));
    story_ = new QLabel(this);
    story_->setObjectName(QStringLiteral("catalogue-story"));
    story_->setWordWrap(true);
    story_->setMinimumHeight(6 * fontMetrics().height());
    story_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    source_ = new QLabel(this);
    source_->setObjectName(QStringLiteral("catalogue-source"));
    source_->setWordWrap(true);
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const Language language = ApplicationLanguage();
    for (const CatalogueEntry& entry : Catalogue())
        AddRow(entry.title.In(language), {entry.name}, true)->setToolTip(entry.line.In(language));
    Finish({}, {story_, source_}, QSize(520, 460));
}

const CatalogueEntry* CatalogueDialog::Chosen() const
{
    const std::optional<std::size_t> row = ChosenRow();
    return row ? &Catalogue()[*row] : nullptr;
}

OpenedPulsar CatalogueDialog::Opened(std::size_t row) const { return OpenExample(Catalogue()[row]); }

void CatalogueDialog::Show(std::optional<std::size_t> row)
{
    if (!row) {
        story_->setText(tr("Kein Pulsar dieses Namens im Katalog."));
        source_->clear();
        return;
    }
    const CatalogueEntry& entry = Catalogue()[*row];
    const Language language = ApplicationLanguage();
    QString story = entry.story.In(language);
    if (entry.massRatio)
        story += QLatin1Char(' ')
                 + tr("Das Massenverhältnis R = %1 stammt aus %2.")
                       .arg(ValueWithSigma(entry.massRatio->measurement.value, entry.massRatio->measurement.sigma,
                                           QLocale()),
                            entry.massRatio->origin.In(language));
    story_->setText(story);
    source_->setText(tr("Quelle: %1").arg(entry.source));
}
