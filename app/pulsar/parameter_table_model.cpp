#include "app/pulsar/parameter_table_model.h"

#include "app/pulsar/locale_numbers.h"

ParameterTableModel::ParameterTableModel(PulsarDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document), rows_(ParameterRows(document))
{
}

void ParameterTableModel::Reload()
{
    beginResetModel();
    rows_ = ParameterRows(document_);
    endResetModel();
}

void ParameterTableModel::SetLocale(const QLocale& locale)
{
    locale_ = locale;
    if (!rows_.empty())
        emit dataChanged(index(0, Value), index(int(rows_.size()) - 1, Sigma));
}

int ParameterTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int ParameterTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ParameterTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const ParameterRow& row = rows_[std::size_t(index.row())];
    const std::optional<Measurement>& m = ValueOf(document_, row);
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
        case Name:
            return QStringLiteral("%1 (%2)").arg(tr(row.name), QString::fromLatin1(row.key));
        case Value:
            return m ? NumberText(m->value, locale_) : QString();
        case Sigma:
            return m ? NumberText(m->sigma, locale_) : QString();
        case Unit:
            return QString::fromUtf8(row.unit);
        }
    }
    if (role == Qt::TextAlignmentRole && (index.column() == Value || index.column() == Sigma))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == Sigma)
        //: Tooltip of the uncertainty column: 0 means the value was not fitted.
        return tr("1σ-Unsicherheit; 0 heißt: festgehalten, nicht gemessen");
    return {};
}

QVariant ParameterTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Name:
        return tr("Parameter");
    case Value:
        return tr("Wert");
    case Sigma:
        return tr("± σ");
    case Unit:
        return tr("Einheit");
    }
    return {};
}

Qt::ItemFlags ParameterTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == Value || index.column() == Sigma)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ParameterTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= int(rows_.size())
        || (index.column() != Value && index.column() != Sigma))
        return false;
    const std::optional<long double> number = ParseNumber(value.toString(), locale_);
    if (!number || (index.column() == Sigma && *number < 0))
        return false;
    // The text shown, typed back, keeps the value's full extended precision.
    if (value.toString().trimmed() == data(index, Qt::EditRole).toString())
        return true;
    std::optional<Measurement>& m = ValueOf(document_, rows_[std::size_t(index.row())]);
    if (!m)
        m = Measurement{};
    (index.column() == Value ? m->value : m->sigma) = *number;
    emit dataChanged(index, index);
    emit edited();
    return true;
}
