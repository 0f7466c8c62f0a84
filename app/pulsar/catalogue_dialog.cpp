#include "app/pulsar/catalogue_dialog.h"

#include "app/orbelin_application.h"
#include "app/pulsar/locale_numbers.h"
#include "app/pulsar/par_opening.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Where in the catalogue a row's entry stands.
constexpr int EntryRole = Qt::UserRole;

} // namespace

CatalogueDialog::CatalogueDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Katalog"));
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("catalogue-search"));
    search_->setPlaceholderText(tr("Name suchen"));
    search_->setClearButtonEnabled(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("catalogue-list"));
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
    const std::span<const CatalogueEntry> entries = Catalogue();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* item = new QListWidgetItem(entries[i].title.In(language), list_);
        item->setData(EntryRole, int(i));
        item->setToolTip(entries[i].line.In(language));
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    open_ = buttons->addButton(tr("Ö&ffnen"), QDialogButtonBox::AcceptRole);
    open_->setObjectName(QStringLiteral("catalogue-open"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    layout->addWidget(list_, 1);
    layout->addWidget(story_);
    layout->addWidget(source_);
    layout->addWidget(buttons);

    connect(search_, &QLineEdit::textChanged, this, &CatalogueDialog::Filter);
    connect(list_, &QListWidget::currentRowChanged, this, &CatalogueDialog::ShowChosen);
    connect(list_, &QListWidget::itemActivated, this, &CatalogueDialog::OpenChosen);
    connect(buttons, &QDialogButtonBox::accepted, this, &CatalogueDialog::OpenChosen);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    list_->setCurrentRow(0);
    ShowChosen();
    resize(520, 460);
}

const CatalogueEntry* CatalogueDialog::Chosen() const
{
    const QListWidgetItem* item = list_->currentItem();
    if (!item || item->isHidden())
        return nullptr;
    return &Catalogue()[std::size_t(item->data(EntryRole).toInt())];
}

void CatalogueDialog::OpenChosen()
{
    const CatalogueEntry* entry = Chosen();
    if (!entry)
        return;
    emit pulsarChosen(OpenExample(*entry));
    accept();
}

// Keeps the rows whose name holds the text, "1913" or "PSR J0737" alike.
void CatalogueDialog::Filter(const QString& text)
{
    QString wanted = text.trimmed();
    if (wanted.startsWith(QLatin1String("PSR"), Qt::CaseInsensitive))
        wanted = wanted.mid(3).trimmed();
    wanted.replace(QChar(0x2212), QLatin1Char('-'));
    QListWidgetItem* firstShown = nullptr;
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        const CatalogueEntry& entry = Catalogue()[std::size_t(item->data(EntryRole).toInt())];
        const bool shown = entry.name.contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !firstShown)
            firstShown = item;
    }
    if (!list_->currentItem() || list_->currentItem()->isHidden())
        list_->setCurrentItem(firstShown);
    ShowChosen();
}

void CatalogueDialog::ShowChosen()
{
    const CatalogueEntry* entry = Chosen();
    open_->setEnabled(entry != nullptr);
    if (!entry) {
        story_->setText(tr("Kein Pulsar dieses Namens im Katalog."));
        source_->clear();
        return;
    }
    const Language language = ApplicationLanguage();
    QString story = entry->story.In(language);
    if (entry->massRatio)
        story += QLatin1Char(' ')
                 + tr("Das Massenverhältnis R = %1 stammt aus %2.")
                       .arg(ValueWithSigma(entry->massRatio->measurement.value, entry->massRatio->measurement.sigma,
                                           QLocale()),
                            entry->massRatio->origin.In(language));
    story_->setText(story);
    source_->setText(tr("Quelle: %1").arg(entry->source));
}
