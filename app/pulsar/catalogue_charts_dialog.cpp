#include "app/pulsar/catalogue_charts_dialog.h"

#include "app/orbelin_application.h"
#include "reports/catalogue_marks.h"
#include "render/catalogue_documents.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The page drawn at its own size, in a scroll area: the tests chart is taller
// than most screens.
QWidget* chartView(const ChartPage& page, const char* name, QWidget* parent)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setPixmap(QPixmap::fromImage(PageImage(page, int(page.size.width()))));
    label->setAccessibleName(page.title);
    auto* area = new QScrollArea(parent);
    area->setWidget(label);
    area->setAlignment(Qt::AlignHCenter);
    return area;
}

} // namespace

CatalogueChartsDialog::CatalogueChartsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Katalog-Diagramme"));
    const Language language = ApplicationLanguage();
    const std::vector<CatalogueRow> rows = SolveCatalogue();
    auto* tabs = new QTabWidget(this);
    tabs->addTab(chartView(CatalogueTestsPage(CatalogueTestMarks(rows), language), "catalogue-tests-chart", tabs),
                 tr("&Tests"));
    tabs->addTab(chartView(CatalogueMassesPage(CatalogueMassMarks(rows), language), "catalogue-masses-chart", tabs),
                 tr("&Massen"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addWidget(buttons);
    resize(960, 760);
}
