#include "app/pulsar/pulsar_list_dialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Where among the rows added a row stands.
constexpr int RowRole = Qt::UserRole;

// "1913", "psr b1913" and "J1915\u22121606" find their pulsars.
QString searchable(QString text)
{
    text = text.trimmed();
    if (text.startsWith(QLatin1String("PSR"), Qt::CaseInsensitive))
        text = text.mid(3).trimmed();
    return text.replace(QChar(0x2212), QLatin1Char('-'));
}

} // namespace

PulsarListDialog::PulsarListDialog(const QString& prefix, const QString& searchHint, QWidget* parent)
    : QDialog(parent)
{
    search_ = new QLineEdit(this);
    search_->setObjectName(prefix + QStringLiteral("-search"));
    search_->setPlaceholderText(searchHint);
    search_->setClearButtonEnabled(true);
    list_ = new QListWidget(this);
    list_->setObjectName(prefix + QStringLiteral("-list"));
    openName_ = prefix + QStringLiteral("-open");
}

QListWidgetItem* PulsarListDialog::AddRow(const QString& text, const QStringList& names, bool opens)
{
    auto* item = new QListWidgetItem(text, list_);
    item->setData(RowRole, int(names_.size()));
    if (!opens)
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    names_.push_back(names);
    opens_.push_back(opens);
    return item;
}

void PulsarListDialog::Finish(const std::vector<QWidget*>& above, const std::vector<QWidget*>& below, QSize size)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    open_ = buttons->addButton(tr("Ö&ffnen"), QDialogButtonBox::AcceptRole);
    open_->setObjectName(openName_);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : above)
        layout->addWidget(widget);
    layout->addWidget(search_);
    layout->addWidget(list_, 1);
    for (QWidget* widget : below)
        layout->addWidget(widget);
    layout->addWidget(buttons);

    connect(search_, &QLineEdit::textChanged, this, &PulsarListDialog::Filter);
    connect(list_, &QListWidget::currentRowChanged, this, &PulsarListDialog::ShowChosen);
    connect(list_, &QListWidget::itemActivated, this, &PulsarListDialog::OpenChosen);
    connect(buttons, &QDialogButtonBox::accepted, this, &PulsarListDialog::OpenChosen);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    list_->setCurrentRow(0);
    ShowChosen();
    resize(size);
}

std::optional<std::size_t> PulsarListDialog::ChosenRow() const
{
    const QListWidgetItem* item = list_->currentItem();
    if (!item || item->isHidden())
        return std::nullopt;
    return std::size_t(item->data(RowRole).toInt());
}

void PulsarListDialog::OpenChosen()
{
    const std::optional<std::size_t> row = ChosenRow();
    if (!row || !opens_[*row])
        return;
    emit pulsarChosen(Opened(*row));
    accept();
}

// Keeps the rows one of whose names holds the text.
void PulsarListDialog::Filter(const QString& text)
{
    const QString wanted = searchable(text);
    QListWidgetItem* firstShown = nullptr;
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        const QStringList& names = names_[std::size_t(item->data(RowRole).toInt())];
        const bool shown = std::any_of(names.begin(), names.end(), [&wanted](const QString& name) {
            return name.contains(wanted, Qt::CaseInsensitive);
        });
        item->setHidden(!shown);
        if (shown && !firstShown)
            firstShown = item;
    }
    if (!list_->currentItem() || list_->currentItem()->isHidden())
        list_->setCurrentItem(firstShown);
    ShowChosen();
}

void PulsarListDialog::ShowChosen()
{
    const std::optional<std::size_t> row = ChosenRow();
    open_->setEnabled(row && opens_[*row]);
    Show(row);
}
