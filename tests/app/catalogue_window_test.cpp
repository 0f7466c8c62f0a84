// File → Catalogue as a user works it, in the run's language: the menu entry,
// the search by name, the story and paper of the one chosen, and three
// entries opened each into a pulsar window of its own.
#include "app/pulsar/catalogue_dialog.h"
#include "app/pulsar/par_opening.h"
#include "app/pulsar/pulsar_window.h"
#include "app/pulsar/pulsar_windows.h"
#include "form_fixture.h"
#include "open_pulsar_windows.h"
#include "widget_test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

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

ORBELIN_WIDGET_TEST_MAIN(CatalogueWindowTest)
#include "catalogue_window_test.moc"
