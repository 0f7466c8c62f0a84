#include "app/pulsar/parameter_table_model.h"

#include "app/pulsar/chart_units.h"
#include "app/pulsar/locale_numbers.h"
#include "params/number_limits.h"
#include "params/parameter_domain.h"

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
            // Shown to the digits its uncertainty leaves meaningful; edited
            // with all of them, so that an edit loses nothing.
            if (m && role == Qt::DisplayRole)
                return RoundedToSigma(m->value, m->sigma, locale_);
            return m ? NumberText(m->value, locale_) : QString();
        case Sigma:
            // Two significant digits, as the chart and the report print it.
            if (m && role == Qt::DisplayRole)
                return SigmaText(m->sigma, locale_);
            return m ? NumberText(m->sigma, locale_) : QString();
        case Unit:
            return UnitText(row.unit);
        }
    }
    if (role == Qt::TextAlignmentRole && (index.column() == Value || index.column() == Sigma))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == Name)
        // The whole name where the column is too narrow for it.
        return data(index, Qt::DisplayRole);
    if (role == Qt::ToolTipRole && index.column() == Value && m)
        return NumberText(m->value, locale_);
    if (role == Qt::ToolTipRole && index.column() == Sigma)
        //: Tooltip of the uncertainty column: %1 is the uncertainty to every digit; 0 means the value was not fitted.
        return tr("1σ-Unsicherheit %1; 0 heißt: festgehalten, nicht gemessen").arg(m ? NumberText(m->sigma, locale_) : QString());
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
    const ParameterRow& row = rows_[std::size_t(index.row())];
    // The text shown, rounded or whole, typed back keeps the value's full
    // extended precision (and a power of ten as shown needs no reading).
    const QString typed = value.toString().trimmed();
    if (typed == data(index, Qt::EditRole).toString() || typed == data(index, Qt::DisplayRole).toString())
        return true;
    const std::optional<long double> number = ParseNumber(value.toString(), locale_);
    if (!number) {
        //: %1 is the text typed, %2 the parameter's key, %3 the decimal separator of the window's language.
        emit refused(tr("„%1“ ist keine Zahl für %2: als Dezimalzeichen gilt hier „%3“ (oder der Punkt).")
                         .arg(value.toString().trimmed(), QString::fromLatin1(row.key), locale_.decimalPoint()));
        return false;
    }
    // The rule a timing file's numbers obey, so that an edit cannot put an
    // infinity into the chart either.
    const std::optional<NumberFault> fault = index.column() == Sigma ? UncertaintyFault(*number) : ValueFault(*number);
    if (fault == NumberFault::Negative) {
        //: %1 is the parameter's key.
        emit refused(tr("Die Unsicherheit von %1 kann nicht negativ sein.").arg(QString::fromLatin1(row.key)));
        return false;
    }
    if (fault) {
        //: %1 is the text typed, %2 the parameter's key.
        emit refused(tr("„%1“ ist für %2 zu groß oder zu klein: Beträge von 1e-30 bis 1e30 (oder 0) gelten, wie in "
                        "einer Timing-Datei.")
                         .arg(value.toString().trimmed(), QString::fromLatin1(row.key)));
        return false;
    }
    // Where a timing file's value of the parameter may lie, too.
    if (const std::optional<DomainFault> why =
            index.column() == Value && row.parameter ? ParameterDomainFault(*row.parameter, *number) : std::nullopt) {
        switch (*why) {
        case DomainFault::NotPositive:
            //: %1 is the parameter's key.
            emit refused(tr("%1 muss größer als 0 sein.").arg(QString::fromLatin1(row.key)));
            break;
        case DomainFault::Negative:
        case DomainFault::Unbound:
            emit refused(tr("Die Exzentrizität (ECC) muss mindestens 0 und kleiner als 1 sein: bei 1 und darüber ist "
                            "die Bahn nicht gebunden."));
            break;
        case DomainFault::OutsideSine:
            emit refused(tr("sin i (SINI) muss zwischen 0 und 1 liegen."));
            break;
        case DomainFault::OutsideInclination:
            emit refused(tr("Die Bahnneigung (KIN) muss zwischen 0 und 180 Grad liegen."));
            break;
        }
        return false;
    }
    std::optional<Measurement>& m = ValueOf(document_, row);
    if (!m)
        m = Measurement{};
    (index.column() == Value ? m->value : m->sigma) = *number;
    emit dataChanged(index, index);
    emit edited();
    return true;
}
