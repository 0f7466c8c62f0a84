// How the window's language and decimal separator are chosen. Run once per
// kind of user: ctest sets the locale variables and says which language and
// which separator the window must then show.
#include "app/error_report.h"
#include "app/window_language.h"
#include "app/classic/widgets/picture_box.h"
#include "assets/pictures.h"
#include "form_fixture.h"
#include "physics/floating_point_fault.h"
#include "render/classic/chart_pictures.h"
#include "widget_test_main.h"

#include <QLineEdit>
#include <QMenu>

class LanguageTest : public QObject {
    Q_OBJECT
    FormFixture f;
private slots:
    void cleanup() { f.TearDown(); }

    void firstPreferredLanguageDecides_data();
    void firstPreferredLanguageDecides();
    void applicationChoosesForThisUser();
    void windowSpeaksItsLanguageAndWritesTheLocalesNumbers();
};

void LanguageTest::firstPreferredLanguageDecides_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<bool>("english");
    QTest::addRow("American English") << QStringList{"en-US", "en-Latn-US", "en"} << true;
    QTest::addRow("British English, then German") << QStringList{"en-GB", "de"} << true;
    QTest::addRow("bare English") << QStringList{"en"} << true;
    QTest::addRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << false;
    QTest::addRow("Swiss German") << QStringList{"de-CH"} << false;
    QTest::addRow("German, then English") << QStringList{"de", "en"} << false;
    QTest::addRow("French, then English") << QStringList{"fr-FR", "en"} << false;
    QTest::addRow("the C locale") << QStringList{"C"} << false;
    QTest::addRow("nothing preferred") << QStringList{} << false;
}

void LanguageTest::firstPreferredLanguageDecides()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, english);
    QCOMPARE(LanguageFor(uiLanguages), english ? Language::English : Language::German);
}

void LanguageTest::applicationChoosesForThisUser()
{
    QCOMPARE(ApplicationLanguage(), ExpectedLanguage());
}

// Words, pictures, Qt's own texts and the fault report in the language; the
// value fields with the numeric locale's separator, whatever the language.
void LanguageTest::windowSpeaksItsLanguageAndWritesTheLocalesNumbers()
{
    f.SetUp();
    QCOMPARE(f.Get<QPushButton>("Button3")->text(), Expected("Ende", "Quit"));
    QCOMPARE(f.Get<PictureBox>("Image3")->picture(), InfoPicture(ExpectedLanguage()));
    QCOMPARE(f.Get<PictureBox>("Image1")->picture(), FramePicture(ExpectedLanguage()));
    std::unique_ptr<QMenu> menu(f.Get<QLineEdit>("Edit1")->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text().section(u'\t', 0, 0);
    QVERIFY2(texts.contains(Expected("Alles auswählen", "Select All")), qPrintable(texts.join(u' ')));
    QCOMPARE(ErrorMessage(std::make_exception_ptr(FloatingPointFault(FaultKind::Overflow))),
             Expected("Gleitkommaüberlauf.", "Floating-point overflow."));

    f.Press("Button1");
    QCOMPARE(f.Text("Edit1"), QStringLiteral("7") + ExpectedSeparator() + QStringLiteral("752"));
    QCOMPARE(f.Text("Edit6"), QStringLiteral("-5") + ExpectedSeparator() + QStringLiteral("000"));
}

ORBELIN_WIDGET_TEST_MAIN(LanguageTest)
#include "language_test.moc"
