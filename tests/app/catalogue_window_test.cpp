// File → Catalogue as a user works it, in the run's language: the menu entry,
// the search by name, the story and paper of the one chosen, and three
// entries opened each into a pulsar window of its own.
#include "app/pulsar/catalogue_charts_dialog.h"
#include "app/pulsar/catalogue_database_dialog.h"
#include "app/pulsar/catalogue_dialog.h"
#include "app/pulsar/catalogue_table_dialog.h"
#include "app/pulsar/locale_numbers.h"
#include "reports/catalogue_marks.h"
#include "physics/mass_solution.h"
#include "render/catalogue_documents.h"
#include "app/pulsar/par_opening.h"
#include "app/pulsar/pulsar_window.h"
#include "app/pulsar/pulsar_windows.h"
#include "form_fixture.h"
#include "open_pulsar_windows.h"
#include "report_log.h"
#include "widget_test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

template <typename T>
T* Child(const QWidget* parent, const char* name)
{
    T* w = parent->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

QStringList ShownRows(QListWidget* list)
{
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        if (!list->item(row)->isHidden())
            rows << list->item(row)->text();
    return rows;
}

} // namespace

class CatalogueWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { CloseAllPulsarWindows(); }
    void fileMenuOpensTheCatalogue();
    void searchKeepsTheNamesThatMatch();
    void opensThreeEntriesEachInAWindow();
    void fileMenuAsksForACatalogueDatabase();
    void databaseListsItsBinariesAndOpensThem();
    void tableSetsTheEntriesSideBySide();
    void chartsShowTheTestsAndTheMasses();
};

void CatalogueWindowTest::fileMenuOpensTheCatalogue()
{
    auto window = std::make_unique<PulsarWindow>(std::get<PulsarDocument>(OpenExample(Catalogue()[0])));
    window->show();
    QAction* fileMenu = window->menuBar()->actions().front();
    QAction* catalogue = nullptr;
    for (QAction* action : fileMenu->menu()->actions())
        if (action->text() == Expected("&Katalog…", "Ca&talogue…"))
            catalogue = action;
    QVERIFY(catalogue);
    catalogue->trigger();
    auto* dialog = window->findChild<CatalogueDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), Expected("Katalog", "Catalogue"));
    QCOMPARE(Child<QListWidget>(dialog, "catalogue-list")->count(), int(Catalogue().size()));
    dialog->reject();
}

void CatalogueWindowTest::searchKeepsTheNamesThatMatch()
{
    CatalogueDialog dialog;
    dialog.show();
    auto* search = Child<QLineEdit>(&dialog, "catalogue-search");
    auto* list = Child<QListWidget>(&dialog, "catalogue-list");
    auto* story = Child<QLabel>(&dialog, "catalogue-story");
    auto* open = Child<QPushButton>(&dialog, "catalogue-open");

    const Language language = ExpectedLanguage();
    const CatalogueEntry* hulseTaylor = FindCatalogueEntry(QStringLiteral("B1913+16"));
    QVERIFY(hulseTaylor);
    for (const char* text : {"b1913", "psr b1913", "B1913+16"}) {
        search->clear();
        QTest::keyClicks(search, QString::fromUtf8(text));
        QCOMPARE(ShownRows(list), QStringList{hulseTaylor->title.In(language)});
        QCOMPARE(dialog.Chosen(), hulseTaylor);
        QVERIFY(story->text().startsWith(hulseTaylor->story.In(language)));
        QVERIFY(Child<QLabel>(&dialog, "catalogue-source")->text().contains(hulseTaylor->source));
    }
    // The Double Pulsar's story says where its mass ratio comes from.
    search->setText(QStringLiteral("0737"));
    QVERIFY(story->text().contains(FindCatalogueEntry(QStringLiteral("J0737-3039A"))->massRatio->origin.In(language)));
    const QString separator = ExpectedSeparator();
    QVERIFY(story->text().contains(QStringLiteral("R = 1") + separator + QStringLiteral("0714 ± 0") + separator
                                   + QStringLiteral("0011")));

    search->setText(QStringLiteral("J9999"));
    QVERIFY(ShownRows(list).isEmpty());
    QVERIFY(!dialog.Chosen());
    QVERIFY(!open->isEnabled());
    QCOMPARE(story->text(), Expected("Kein Pulsar dieses Namens im Katalog.", "No pulsar of this name in the catalogue."));
    search->clear();
    QCOMPARE(ShownRows(list).size(), list->count());
}

void CatalogueWindowTest::opensThreeEntriesEachInAWindow()
{
    struct Case {
        const char* search;
        const char* name;
        bool massRatio;
    };
    const Case cases[] = {{"1913", "B1913+16", false}, {"J0737", "J0737-3039A", true}, {"1534", "B1534+12", false}};
    for (const Case& c : cases) {
        auto* dialog = new CatalogueDialog;
        QObject::connect(dialog, &CatalogueDialog::pulsarChosen, [](const OpenedPulsar& o) { OpenPulsarWindow(o); });
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        QTest::keyClicks(Child<QLineEdit>(dialog, "catalogue-search"), QLatin1String(c.search));
        QTest::mouseClick(Child<QPushButton>(dialog, "catalogue-open"), Qt::LeftButton);
        QTRY_VERIFY(!dialog->isVisible());

        PulsarWindow* opened = nullptr;
        for (PulsarWindow* w : OpenPulsarWindows())
            if (w->windowTitle().contains(QLatin1String(c.name)))
                opened = w;
        QVERIFY2(opened, c.name);
        QVERIFY2(opened->Solution().masses, opened->Solution().error.c_str());
        QCOMPARE(opened->Document().massRatio.has_value(), c.massRatio);
        // The window is the one its timing file opens, whatever the language.
        QCOMPARE(opened->Document().source, FindCatalogueEntry(QLatin1String(c.name))->resource);
    }
    QCOMPARE(OpenPulsarWindows().size(), 3);
}

void CatalogueWindowTest::fileMenuAsksForACatalogueDatabase()
{
    PulsarWindow window(std::get<PulsarDocument>(OpenExample(Catalogue()[0])));
    QSignalSpy asked(&window, &PulsarWindow::catalogueDatabaseRequested);
    for (QAction* action : window.menuBar()->actions().front()->menu()->actions())
        if (action->text() == Expected("Katalog&datenbank öffnen…", "Open catalogue &database…"))
            action->trigger();
    QCOMPARE(asked.count(), 1);
}

// Three binaries in the catalogue's database format: one known by its B
// name, one with MASS_Q, one the reader refuses (PBDOT twice), beside a
// pulsar without an orbit that is no binary to list.
constexpr const char* Database = "@----\n"
                                 "PSRB B1913+16 ht75a\nPSRJ J1915+1606\nBINCOMP NS[wnt10]\nPB 0.322997448911 4 wnt10\n"
                                 "A1 2.341782 3 wnt10\nECC 0.6171334 5 wnt10\nOMDOT 4.226598 5 wnt10\n"
                                 "GAMMA 0.0042992 8 wnt10\n@----\n"
                                 "PSRJ J0000+0001 aa01\nF0 1.0 1 aa01\n@----\n"
                                 "PSRJ J0348+0432 lbr+13\nBINCOMP He[afw+13]\nPB 0.102424062722 7 afw+13\n"
                                 "PBDOT -0.273E-12 45 afw+13\nA1 0.14097938 7 afw+13\nEPS1 1.9E-6 10 afw+13\n"
                                 "EPS2 1.4E-6 10 afw+13\nM2 0.172 3 afw+13\nMASS_Q 11.70 13 afw+13\n@----\n"
                                 "PSRJ J2222-0137 blr+13\nPB 2.445759995471 6 gfg+21\nPBDOT 0.2554E-12 74 gfg+21\n"
                                 "PBDOT 0.251E-12 8 gfg+21\nA1 10.8480213 2 gfg+21\nECC 0.0003 2 gfg+21\n@----\n";

void CatalogueWindowTest::databaseListsItsBinariesAndOpensThem()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("psrcat.db"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Database);
    file.close();

    const QStringList names{"J1915+1606 (B1913+16)", "J0348+0432", "J2222-0137"};
    for (const char* search : {"b1913", "J0348"}) {
        CatalogueDatabaseDialog* dialog = OpenCatalogueDatabase(path, nullptr);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        auto* list = Child<QListWidget>(dialog, "database-list");
        QCOMPARE(ShownRows(list), names);
        // The refused block stays in the list, greyed, and says why.
        QVERIFY(!(list->item(2)->flags() & Qt::ItemIsEnabled));
        list->setCurrentRow(2);
        QVERIFY(Child<QLabel>(dialog, "database-details")->text().contains(QLatin1String("PBDOT given twice")));
        QVERIFY(!Child<QPushButton>(dialog, "database-open")->isEnabled());

        QTest::keyClicks(Child<QLineEdit>(dialog, "database-search"), QLatin1String(search));
        QCOMPARE(ShownRows(list).size(), 1);
        QTest::mouseClick(Child<QPushButton>(dialog, "database-open"), Qt::LeftButton);
        QTRY_VERIFY(!dialog->isVisible());
    }
    QCOMPARE(OpenPulsarWindows().size(), 2);
    for (PulsarWindow* w : OpenPulsarWindows()) {
        QVERIFY2(w->Solution().masses, w->Solution().error.c_str());
        // MASS_Q comes along as the mass ratio; the double neutron star has none.
        const bool whiteDwarf = w->Document().system.pulsarName == "J0348+0432";
        QCOMPARE(w->Document().massRatio.has_value(), whiteDwarf);
        if (whiteDwarf)
            QCOMPARE(w->Document().massRatio->value, 11.70L);
    }

    // A file not in the catalogue's format opens no dialog.
    QFile par(dir.filePath(QStringLiteral("x.par")));
    QVERIFY(par.open(QIODevice::WriteOnly));
    par.write("PB 0.5\nA1 2.0\nECC 0.1\n");
    par.close();
    QStringList reports;
    ReportLog log(reports);
    log.Start();
    const bool opened = OpenCatalogueDatabase(par.fileName(), nullptr) != nullptr;
    log.Stop();
    QVERIFY(!opened);
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports[0].contains(QLatin1String("x.par: not in the pulsar catalogue's format")));
}

void CatalogueWindowTest::tableSetsTheEntriesSideBySide()
{
    PulsarWindow window(std::get<PulsarDocument>(OpenExample(Catalogue()[0])));
    for (QAction* action : window.menuBar()->actions().front()->menu()->actions())
        if (action->text() == Expected("Katalog als &Tabelle…", "Catalogue as a t&able…"))
            action->trigger();
    auto* dialog = window.findChild<CatalogueTableDialog*>();
    QVERIFY(dialog);
    auto* table = Child<QTableWidget>(dialog, "catalogue-table");
    QCOMPARE(table->rowCount(), int(Catalogue().size()));

    // Each row as the entry's own solution gives it, in the window's numbers.
    const auto column = [&](const QString& header) {
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->horizontalHeaderItem(c)->text() == header)
                return c;
        return -1;
    };
    const int pulsarMass = column(Expected("m_P (Sonnenmassen)", "m_P (solar masses)"));
    const int gamma = column(Expected("GAMMA gemessen / vorhergesagt", "GAMMA measured / predicted"));
    QVERIFY(pulsarMass >= 0 && gamma >= 0);
    const auto rowOf = [&](const char* name) {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == QLatin1String(name))
                return r;
        return -1;
    };
    for (const char* name : {"B1913+16", "J0737-3039A", "J1913+1102"}) {
        const CatalogueEntry* entry = FindCatalogueEntry(QLatin1String(name));
        const auto read = ReadCatalogueEntry(*entry);
        MassSolutionOptions options;
        options.relations.order = RelationOrder::Second; // as the programs solve
        if (entry->massRatio)
            options.massRatio = entry->massRatio->measurement;
        const MassSolution solution = SolveMasses(std::get<ParFile>(read).system, options);
        const int row = rowOf(name);
        QVERIFY2(row >= 0, name);
        QCOMPARE(table->item(row, pulsarMass)->text(),
                 solution.masses ? ValueWithSigma(solution.masses->pulsarMass.value, solution.masses->pulsarMass.sigma,
                                                  QLocale())
                                 : QString());
    }
    // The Double Pulsar's time dilation is a test, B1913+16's gives the masses.
    QVERIFY(table->item(rowOf("J0737-3039A"), gamma)->text().endsWith(Expected("(stimmt überein)", "(agrees)")));
    QCOMPARE(table->item(rowOf("B1913+16"), gamma)->text(), Expected("gibt die Massen", "gives the masses"));

    // Sorted by the pulsar mass as a click on its header sorts it, either
    // way; the rows without masses stay below.
    for (const Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
        table->horizontalHeader()->setSortIndicator(pulsarMass, order);
        QVERIFY(table->item(0, pulsarMass)->data(Qt::UserRole).isValid());
        bool emptySeen = false;
        for (int r = 1; r < table->rowCount(); ++r) {
            const QVariant mass = table->item(r, pulsarMass)->data(Qt::UserRole);
            const QVariant above = table->item(r - 1, pulsarMass)->data(Qt::UserRole);
            emptySeen = emptySeen || !mass.isValid();
            QVERIFY(mass.isValid() != emptySeen);
            if (mass.isValid())
                QVERIFY(order == Qt::DescendingOrder ? mass.toDouble() <= above.toDouble()
                                                     : mass.toDouble() >= above.toDouble());
        }
    }

    // The CSV it saves is orbelin-chart's.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    QVERIFY(dialog->SaveCsv(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray::fromStdString(CatalogueTableCsv(SolveCatalogue())));
}

void CatalogueWindowTest::chartsShowTheTestsAndTheMasses()
{
    PulsarWindow window(std::get<PulsarDocument>(OpenExample(Catalogue()[0])));
    for (QAction* action : window.menuBar()->actions().front()->menu()->actions())
        if (action->text() == Expected("Katalog-Dia&gramme…", "Catalogue c&harts…"))
            action->trigger();
    auto* dialog = window.findChild<CatalogueChartsDialog*>();
    QVERIFY(dialog);
    // Each chart as orbelin-chart draws it, in the window's language.
    const std::vector<CatalogueRow> rows = SolveCatalogue();
    const Language language = ExpectedLanguage();
    const std::pair<const char*, ChartPage> charts[] = {
        {"catalogue-tests-chart", CatalogueTestsPage(CatalogueTestMarks(rows), language)},
        {"catalogue-masses-chart", CatalogueMassesPage(CatalogueMassMarks(rows), language)}};
    for (const auto& [name, page] : charts) {
        auto* label = Child<QLabel>(dialog, name);
        QCOMPARE(label->accessibleName(), page.title);
        QCOMPARE(label->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 PageImage(page, int(page.size.width())).convertToFormat(QImage::Format_RGB32));
    }
}

ORBELIN_WIDGET_TEST_MAIN(CatalogueWindowTest)
#include "catalogue_window_test.moc"
