#include "app/pulsar/catalogue_database_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Where in the list of binaries a row's binary stands.
constexpr int BinaryRole = Qt::UserRole;

QString namesOf(const CatalogueBinary& binary)
{
    QString names = QString::fromStdString(binary.block->psrj);
    if (!binary.block->psrb.empty())
        names += QStringLiteral(" (%1)").arg(QString::fromStdString(binary.block->psrb));
    return names;
}

// "1913", "psr b1913" and "J1915\u22121606" find their pulsars.
QString searchable(QString text)
{
    text = text.trimmed();
    if (text.startsWith(QLatin1String("PSR"), Qt::CaseInsensitive))
        text = text.mid(3).trimmed();
    return text.replace(QChar(0x2212), QLatin1Char('-'));
}

} // namespace

CatalogueDatabaseDialog::CatalogueDatabaseDialog(CatalogueDatabase database, QWidget* parent)
    : QDialog(parent), database_(std::move(database)), binaries_(CatalogueBinaries(database_))
{
    //: The window title; %1 is the database's file name.
    setWindowTitle(tr("Katalogdatenbank %1").arg(QFileInfo(QString::fromStdString(database_.file)).fileName()));
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("database-search"));
    search_->setPlaceholderText(tr("J- oder B-Namen suchen"));
    search_->setClearButtonEnabled(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("database-list"));
    details_ = new QLabel(this);
    details_->setObjectName(QStringLiteral("database-details"));
    details_->setWordWrap(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    for (std::size_t i = 0; i < binaries_.size(); ++i) {
        const CatalogueBinary& binary = binaries_[i];
        auto* item = new QListWidgetItem(namesOf(binary), list_);
        item->setData(BinaryRole, int(i));
        if (binary.refusal)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    open_ = buttons->addButton(tr("Ö&ffnen"), QDialogButtonBox::AcceptRole);
    open_->setObjectName(QStringLiteral("database-open"));

    auto* layout = new QVBoxLayout(this);
    //: Above the list; %1 is how many binaries it holds.
    layout->addWidget(new QLabel(tr("Doppelsternpulsare mit mindestens zwei relativistischen Effekten: %1")
                                     .arg(binaries_.size()),
                                 this));
    layout->addWidget(search_);
    layout->addWidget(list_, 1);
    layout->addWidget(details_);
    layout->addWidget(buttons);

    connect(search_, &QLineEdit::textChanged, this, &CatalogueDatabaseDialog::Filter);
    connect(list_, &QListWidget::currentRowChanged, this, &CatalogueDatabaseDialog::ShowChosen);
    connect(list_, &QListWidget::itemActivated, this, &CatalogueDatabaseDialog::OpenChosen);
    connect(buttons, &QDialogButtonBox::accepted, this, &CatalogueDatabaseDialog::OpenChosen);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    list_->setCurrentRow(0);
    ShowChosen();
    resize(480, 520);
}

const CatalogueBinary* CatalogueDatabaseDialog::Chosen() const
{
    const QListWidgetItem* item = list_->currentItem();
    if (!item || item->isHidden())
        return nullptr;
    return &binaries_[std::size_t(item->data(BinaryRole).toInt())];
}

void CatalogueDatabaseDialog::OpenChosen()
{
    const CatalogueBinary* binary = Chosen();
    if (!binary || binary->refusal)
        return;
    emit pulsarChosen(OpenCataloguePulsar(database_, *binary->block));
    accept();
}

void CatalogueDatabaseDialog::Filter(const QString& text)
{
    const QString wanted = searchable(text);
    QListWidgetItem* firstShown = nullptr;
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        const CatalogueBinary& binary = binaries_[std::size_t(item->data(BinaryRole).toInt())];
        const bool shown = QString::fromStdString(binary.block->psrj).contains(wanted, Qt::CaseInsensitive)
                           || QString::fromStdString(binary.block->psrb).contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !firstShown)
            firstShown = item;
    }
    if (!list_->currentItem() || list_->currentItem()->isHidden())
        list_->setCurrentItem(firstShown);
    ShowChosen();
}

void CatalogueDatabaseDialog::ShowChosen()
{
    const CatalogueBinary* binary = Chosen();
    open_->setEnabled(binary && !binary->refusal);
    if (!binary) {
        details_->setText(tr("Kein Doppelsternpulsar dieses Namens in der Datenbank."));
        return;
    }
    if (binary->refusal) {
        //: %1 is "file:line: reason", the reason in English.
        details_->setText(tr("Nicht lesbar: %1").arg(ErrorText(*binary->refusal)));
        return;
    }
    QStringList effects;
    for (const std::string& key : binary->effects)
        effects << QString::fromStdString(key);
    //: %1 is the companion's kind as the catalogue writes it (NS, He, CO, MS, ...), %2 the effects' keys.
    details_->setText(tr("Begleiter: %1. Gemessene Effekte: %2.")
                          .arg(binary->companion.empty() ? QStringLiteral("–") : QString::fromStdString(binary->companion),
                               effects.join(QLatin1String(", "))));
}
