// The pulsar window's help on its effects: a page in each language with a
// section for every effect the legend can show, drawn in the bundled faces,
// opened by the Help menu and F1, and at the effect from a legend entry.
#include "app/pulsar/effects_help.h"
#include "app/pulsar/legend_checks.h"
#include "app/pulsar/par_opening.h"
#include "app/pulsar/pulsar_window.h"
#include "form_fixture.h"
#include "open_pulsar_windows.h"
#include "render/pulsar_texts.h"
#include "widget_test_main.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QMenuBar>
#include <QRawFont>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include <memory>

namespace {

const QString MadeUpPar = QStringLiteral(ORBELIN_TEST_FIXTURES "/made_up.par");

// The block that holds the anchor, or an invalid block.
QTextBlock BlockOf(const QTextDocument& document, const QString& anchor)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return block;
    return {};
}

// Where the browser shows the anchor's section at the top, as far as the
// page can scroll.
int ScrollPositionOf(const QTextBrowser& browser, const QString& anchor)
{
    const QTextBlock block = BlockOf(*browser.document(), anchor);
    const int top = int(browser.document()->documentLayout()->blockBoundingRect(block).top());
    return std::min(top, browser.verticalScrollBar()->maximum());
}

EffectsHelpDialog* HelpOf(const QWidget* window)
{
    return window->findChild<EffectsHelpDialog*>();
}

} // namespace

class EffectsHelpTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { CloseAllPulsarWindows(); }
    void everyEffectHasItsSectionInBothLanguages_data();
    void everyEffectHasItsSectionInBothLanguages();
    void everyGlyphIsInTheBundledFaces_data();
    void everyGlyphIsInTheBundledFaces();
    void helpMenuAndF1OpenThePage();
    void legendEntriesOpenThePageAtTheirEffect();
};

void EffectsHelpTest::everyEffectHasItsSectionInBothLanguages_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("de") << Language::German;
    QTest::newRow("en") << Language::English;
}

// Each section is headed by the name the legend gives the effect, so the
// reader finds what the legend called it.
void EffectsHelpTest::everyEffectHasItsSectionInBothLanguages()
{
    QFETCH(Language, language);
    EffectsHelpDialog dialog(language);
    const QTextDocument& page = *dialog.Browser()->document();
    QVERIFY(!page.isEmpty());
    QStringList anchors;
    for (const Constraint& c : Constraints) {
        const QString anchor = EffectAnchor(c.id);
        QVERIFY2(!anchor.isEmpty() && !anchors.contains(anchor), c.effect);
        anchors << anchor;
        const QTextBlock heading = BlockOf(page, anchor);
        QVERIFY2(heading.isValid(), qPrintable(anchor));
        QVERIFY2(heading.text().contains(EffectName(c.id, language), Qt::CaseInsensitive),
                 qPrintable(heading.text()));
        // A section, not a bare heading: its words follow.
        QVERIFY2(heading.next().text().length() > 40, qPrintable(anchor));
    }
}

void EffectsHelpTest::everyGlyphIsInTheBundledFaces_data() { everyEffectHasItsSectionInBothLanguages_data(); }

void EffectsHelpTest::everyGlyphIsInTheBundledFaces()
{
    QFETCH(Language, language);
    EffectsHelpDialog dialog(language);
    const QStringList bundled{QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Sans")};
    int checked = 0, symbols = 0;
    dialog.show(); // laid out as the reader sees it
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTextDocument* page = dialog.Browser()->document();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().objectType() == EffectsHelpBrowser::SymbolObject) {
                // A symbol set as the legend sets it, as tall as the words
                // beside it as the page's layout sets them (a heading's too).
                const QSizeF size = page->documentLayout()
                                        ->handlerForObject(EffectsHelpBrowser::SymbolObject)
                                        ->intrinsicSize(page, fragment.position(), fragment.charFormat());
                QVERIFY2(block.layout()->lineCount() > 0, "not laid out");
                const QList<QGlyphRun> words = block.layout()->lineAt(0).glyphRuns();
                QVERIFY2(!words.isEmpty(), qPrintable(block.text()));
                QVERIFY2(std::abs(size.height() - words.first().rawFont().ascent()) <= 1,
                         qPrintable(QStringLiteral("%1 beside %2").arg(size.height()).arg(words.first().rawFont().ascent())));
                ++symbols;
                continue;
            }
            QVERIFY2(!fragment.charFormat().isImageFormat(), "a picture on the page");
            const QFont font = fragment.charFormat().font();
            QVERIFY2(bundled.contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
            const QRawFont face = QRawFont::fromFont(font);
            for (const char32_t c : fragment.text().toUcs4()) {
                QVERIFY2(face.supportsCharacter(c),
                         qPrintable(QStringLiteral("U+%1 in %2 (%3)")
                                        .arg(uint(c), 4, 16, QLatin1Char('0'))
                                        .arg(fragment.text(), face.familyName())));
                ++checked;
            }
        }
    QVERIFY(checked > 1000); // the page was there to check
    QVERIFY(symbols > 3);
}

void EffectsHelpTest::helpMenuAndF1OpenThePage()
{
    auto window = std::make_unique<PulsarWindow>(std::get<PulsarDocument>(OpenParFile(MadeUpPar)));
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QMenu* help = window->menuBar()->actions().last()->menu();
    QCOMPARE(window->menuBar()->actions().last()->text(), Expected("&Hilfe", "&Help"));
    QVERIFY(!HelpOf(window.get()));

    help->actions().first()->trigger();
    EffectsHelpDialog* dialog = HelpOf(window.get());
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->Browser()->source(), EffectsHelpPage(ExpectedLanguage()));
    dialog->Browser()->verticalScrollBar()->setValue(300);
    dialog->close();

    // F1 from the chart: the same dialog, at the top of the page.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget* chart = window->findChild<QWidget*>(QStringLiteral("chart"));
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_F1);
    QCOMPARE(HelpOf(window.get()), dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->Browser()->verticalScrollBar()->value(), 0);
}

// F1 on a legend entry and its context menu both open the effect's section;
// the box keeps its state.
void EffectsHelpTest::legendEntriesOpenThePageAtTheirEffect()
{
    auto window = std::make_unique<PulsarWindow>(std::get<PulsarDocument>(OpenParFile(MadeUpPar)));
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const std::vector<QCheckBox*>& boxes = window->findChild<LegendChecks*>()->Boxes();
    QCOMPARE(boxes.size(), std::size_t(4)); // ω̇, γ, Ṗb and the mass function
    const QStringList anchors{"omdot", "gamma", "pbdot", "mass-function"};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QCheckBox* box = boxes[i];
        const QString anchor = anchors[int(i)];
        // The page is long enough that each section scrolls to its own place.
        for (const bool byKey : {true, false}) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            box->setFocus();
            const bool checked = box->isChecked();
            if (byKey) {
                QTest::keyClick(box, Qt::Key_F1);
            } else {
                QCOMPARE(box->contextMenuPolicy(), Qt::ActionsContextMenu);
                QCOMPARE(box->actions().size(), 1);
                box->actions().first()->trigger();
            }
            EffectsHelpDialog* dialog = HelpOf(window.get());
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(box->isChecked(), checked);
            const QTextBrowser& browser = *dialog->Browser();
            const int expected = ScrollPositionOf(browser, anchor);
            QVERIFY2(expected > 0, qPrintable(anchor));
            QVERIFY2(std::abs(browser.verticalScrollBar()->value() - expected) <= 2,
                     qPrintable(QStringLiteral("%1: %2, not %3")
                                    .arg(anchor)
                                    .arg(browser.verticalScrollBar()->value())
                                    .arg(expected)));
            dialog->close();
        }
    }
}

ORBELIN_WIDGET_TEST_MAIN(EffectsHelpTest)
#include "effects_help_test.moc"
