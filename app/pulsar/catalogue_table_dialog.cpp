#include "app/pulsar/catalogue_table_dialog.h"

#include "app/error_report.h"
#include "app/orbelin_application.h"
#include "app/pulsar/locale_numbers.h"
#include "reports/raw_arguments.h"
#include "files/output_files.h"
#include "physics/constraints.h"
#include "physics/test_deviation.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The number a cell sorts by; cells without one sort below those with one.
constexpr int SortRole = Qt::UserRole;

class SortedItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant mine = data(SortRole), theirs = other.data(SortRole);
        if (mine.isValid() && theirs.isValid())
            return mine.toDouble() < theirs.toDouble();
        // Empty cells stay below the numbers whichever way the column sorts.
        if (mine.isValid() != theirs.isValid()) {
            const QTableWidget* table = tableWidget();
            const bool descending = table && table->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder;
            return descending ? theirs.isValid() : mine.isValid();
        }
        return text() < other.text();
    }
};

QTableWidgetItem* textItem(const QString& text)
{
    auto* item = new SortedItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QTableWidgetItem* estimateItem(const Estimate* estimate, const QString& suffix = {})
{
    if (!estimate)
        return textItem(QString());
    QTableWidgetItem* item = textItem(ValueWithSigma(estimate->value, estimate->sigma, QLocale()) + suffix);
    item->setData(SortRole, double(estimate->value));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString verdictWord(Verdict verdict)
{
    switch (verdict) {
    case Verdict::GivesMasses: return CatalogueTableDialog::tr("gibt die Massen");
    case Verdict::Agrees: return CatalogueTableDialog::tr("stimmt überein");
    case Verdict::Disagrees: return CatalogueTableDialog::tr("weicht ab");
    case Verdict::NotATestYet: return CatalogueTableDialog::tr("noch kein Test");
    }
    return {};
}

// The effects some entry measures, in the constraint table's order.
std::vector<const Constraint*> measuredEffects(const std::vector<CatalogueRow>& rows)
{
    std::vector<const Constraint*> effects;
    for (const Constraint& c : Constraints)
        if (c.kind == ConstraintKind::Locus)
            for (const CatalogueRow& row : rows)
                if (std::any_of(row.solution.tests.begin(), row.solution.tests.end(),
                                [&](const EffectTest& t) { return t.key == c.key && t.measured; })) {
                    effects.push_back(&c);
                    break;
                }
    return effects;
}

} // namespace

CatalogueTableDialog::CatalogueTableDialog(QWidget* parent)
    : QDialog(parent), rows_(SolveCatalogue())
{
    setWindowTitle(tr("Katalog als Tabelle"));
    const Language language = ApplicationLanguage();
    const std::vector<const Constraint*> effects = measuredEffects(rows_);
    // The masses in solar masses, in words: the face has no Sun's sign.
    QStringList headers{tr("Pulsar"), tr("Art"), tr("m_P (Sonnenmassen)"), tr("m_C (Sonnenmassen)"),
                        tr("M (Sonnenmassen)"), tr("Massen aus")};
    for (const Constraint* c : effects)
        //: A column of the measured over the predicted value; %1 is the effect's key (OMDOT, GAMMA, ...).
        headers << tr("%1 gemessen / vorhergesagt").arg(QLatin1String(c->key));

    table_ = new QTableWidget(int(rows_.size()), int(headers.size()), this);
    table_->setObjectName(QStringLiteral("catalogue-table"));
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    for (int r = 0; r < int(rows_.size()); ++r) {
        const CatalogueRow& row = rows_[std::size_t(r)];
        const MassSolution& s = row.solution;
        table_->setItem(r, 0, textItem(row.entry->name));
        table_->setItem(r, 1, textItem(row.entry->kind.In(language)));
        table_->setItem(r, 2, estimateItem(s.masses ? &s.masses->pulsarMass : nullptr));
        table_->setItem(r, 3, estimateItem(s.masses ? &s.masses->companionMass : nullptr));
        //: After the total mass where the periastron advance alone gives it.
        table_->setItem(r, 4, s.masses ? estimateItem(&s.masses->totalMass)
                                       : estimateItem(s.advanceTotalMass ? &*s.advanceTotalMass : nullptr,
                                                      tr(" (nur ω̇)")));
        table_->setItem(r, 5, textItem(s.pair ? QStringLiteral("%1, %2").arg(QString::fromStdString((*s.pair)[0]),
                                                                              QString::fromStdString((*s.pair)[1]))
                                              : QString()));
        for (std::size_t e = 0; e < effects.size(); ++e) {
            const auto test = std::find_if(s.tests.begin(), s.tests.end(),
                                           [&](const EffectTest& t) { return t.key == effects[e]->key && t.measured; });
            const std::optional<Verdict> verdict = test != s.tests.end() ? VerdictOf(*test) : std::nullopt;
            QTableWidgetItem* item = nullptr;
            if (verdict == Verdict::GivesMasses)
                item = textItem(verdictWord(*verdict));
            else if (verdict && test->ratio)
                item = estimateItem(&*test->ratio, QStringLiteral(" (%1)").arg(verdictWord(*verdict)));
            table_->setItem(r, 6 + int(e), item ? item : textItem(QString()));
        }
    }
    table_->setSortingEnabled(true);
    table_->resizeColumnsToContents();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* save = buttons->addButton(tr("Als &CSV speichern…"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("catalogue-table-csv"));
    connect(save, &QPushButton::clicked, this, &CatalogueTableDialog::ChooseCsvFile);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    resize(1100, 620);
}

QByteArray CatalogueTableDialog::Csv() const
{
    return QByteArray::fromStdString(CatalogueTableCsv(rows_));
}

bool CatalogueTableDialog::SaveCsv(const QString& path) const
{
    const std::string csv = CatalogueTableCsv(rows_);
    if (const std::optional<OutputFailure> failure = WriteOutputs({{EncodeArgument(path), csv}})) {
        //: %1 is the file and why it could not be written (in English).
        ReportMessage(tr("Die Tabelle konnte nicht gespeichert werden.\n\n%1")
                          .arg(QString::fromStdString(MessageOf(*failure))));
        return false;
    }
    return true;
}

void CatalogueTableDialog::ChooseCsvFile()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Tabelle speichern"), QStringLiteral("catalogue.csv"),
                                                      //: The file dialog's filter; keep the pattern.
                                                      tr("CSV (*.csv)"));
    if (!path.isEmpty())
        SaveCsv(path);
}
