// The info screen over the window: shown at opening, hidden by
// "Zum Programm" (which shows the chart as last drawn, without drawing it
// again), shown again by "Info". Run in German and in English: the info
// picture and the chart's frame are the language's own.
#include "app/classic/widgets/bevel_panel.h"
#include "assets/pictures.h"
#include "form_fixture.h"
#include "render/classic/chart_pictures.h"
#include "widget_test_main.h"

#include <QScrollBar>

class InfoScreenTest : public QObject {
    Q_OBJECT
    FormFixture f;

    QWidget* Panel11() const { return f.Get("Panel11"); }
    QStringList Fields() const
    {
        QStringList out;
        for (const char* e : {"Edit1", "Edit2", "Edit4", "Edit5", "Edit6"})
            out << f.Text(e);
        return out;
    }

private slots:
    void init() { f.SetUp(); }
    void cleanup() { f.TearDown(); }

    void openingShowsThePanelOverEverything();
    void zumProgrammBeforeAnyRedrawShowsTheEmptyGrid();
    void zumProgrammShowsTheLastChartWithoutRedrawing();
    void infoThenZumProgrammChangesNothing();
    void textTypedAtOpeningStandsInEdit1();
    void focusAfterZumProgramm();
    void scrollBarsFollowTheVisibleControls();
};

void InfoScreenTest::openingShowsThePanelOverEverything()
{
    QVERIFY(Panel11()->isVisible());
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Orbelin"));
    // Last child of the client area, so it lies above every other control,
    // and it covers all of them.
    QWidget* client = Panel11()->parentWidget();
    QWidgetList children;
    for (QObject* o : client->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            children << w;
    QCOMPARE(children.last(), Panel11());
    for (QWidget* w : children)
        if (w != Panel11() && w->isVisible())
            QVERIFY2(Panel11()->geometry().contains(w->geometry()), qPrintable(w->objectName()));

    // On screen: the panel's colour and the info picture where it stands.
    const QImage screen = client->grab().toImage();
    QCOMPARE(screen.pixel(700, 690) & 0xFFFFFF, 0x414141u);
    QCOMPARE(screen.pixel(30, 30) & 0xFFFFFF, 0xFFFFFFu); // the info picture's white page
    QCOMPARE(screen.copy(12, 16, 1000, 625), InfoPicture(ExpectedLanguage()).convertToFormat(screen.format()));
    // The focus lies on Edit1, under the panel.
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QCOMPARE(QApplication::focusWidget(), f.Get("Edit1"));
}

void InfoScreenTest::zumProgrammBeforeAnyRedrawShowsTheEmptyGrid()
{
    f.Press("Button5");
    QVERIFY(!Panel11()->isVisible());
    QCOMPARE(f.ChartPanelOnScreen(), FramePicture(ExpectedLanguage()).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(Fields(), QStringList(5, QString()));
    QCOMPARE(f.Surface()->Shown(), GridPicture().convertToFormat(f.Surface()->Shown().format()));
}

// A Start given from the keyboard while the panel is shown draws into the
// plot raster; "Zum Programm" then shows that chart without a new redraw:
// digits changed since are not read and the fields stay.
void InfoScreenTest::zumProgrammShowsTheLastChartWithoutRedrawing()
{
    f.Press("Button1");
    const QImage drawn = f.form->PlotBitmap();
    const QStringList fields = Fields();
    f.SetDigits(T_SPINNERS, {6, 0, 0, 0});
    f.Press("Button5");
    QCOMPARE(f.ChartPanelOnScreen().copy(40, 5, 555, 555), drawn.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(Fields(), fields);
    QCOMPARE(f.form->PlotBitmap(), drawn);
}

void InfoScreenTest::infoThenZumProgrammChangesNothing()
{
    f.Press("Button5");
    f.Arrow("UpDown6", true);
    const QImage panel = f.ChartPanelOnScreen();
    const QStringList fields = Fields();
    f.Press("Button2");
    QVERIFY(Panel11()->isVisible());
    f.Press("Button2"); // again while shown: nothing
    QVERIFY(Panel11()->isVisible());
    f.Press("Button5");
    QCOMPARE(f.ChartPanelOnScreen(), panel);
    QCOMPARE(Fields(), fields);
    QCOMPARE(f.Digits(GAMMA_SPINNERS), (QList<int>{5, 1, 0, 0}));
}

void InfoScreenTest::textTypedAtOpeningStandsInEdit1()
{
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    f.Press("Button5");
    QCOMPARE(f.Text("Edit1"), QStringLiteral("abc"));
    f.Press("Button1");
    QVERIFY(f.Text("Edit1") != QStringLiteral("abc"));
}

// The tab order over the whole window; after "Zum Programm" the window itself
// holds the focus and the next Tab goes to Edit1.
void InfoScreenTest::focusAfterZumProgramm()
{
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    const QStringList order{"Edit1", "Button6", "Edit2", "Button7", "Edit4", "Button9", "Edit5",
                            "Button8", "Edit6", "Button10", "Button1", "Button2", "Button3",
                            "Button4", "Button5", "Edit1"};
    QStringList seen{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, order);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button5"));

    auto* button5 = f.Get<QPushButton>("Button5");
    button5->setFocus();
    QTest::keyClick(button5, Qt::Key_Space);
    QVERIFY(!Panel11()->isVisible());
    QWidget* holder = QApplication::focusWidget();
    QVERIFY(holder && !qobject_cast<QAbstractButton*>(holder) && !qobject_cast<QLineEdit*>(holder));
    QTest::keyClick(holder, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit1"));
    // Without the panel Button5 is no tab stop: from Button4 Tab wraps to Edit1.
    f.Get("Button4")->setFocus();
    QTest::keyClick(f.Get("Button4"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit1"));
}

void InfoScreenTest::scrollBarsFollowTheVisibleControls()
{
    f.form->showNormal();
    auto bars = [&](int w, int h) {
        f.form->resize(w, h);
        QCoreApplication::processEvents();
        return QPair<bool, bool>(f.form->horizontalScrollBar()->isVisible(),
                                 f.form->verticalScrollBar()->isVisible());
    };
    QCOMPARE(bars(1017, 697), qMakePair(false, false));
    QCOMPARE(bars(1100, 690), qMakePair(false, true)); // the info panel reaches row 697
    QCOMPARE(bars(1000, 800), qMakePair(true, false));
    f.Press("Button5");
    QCOMPARE(bars(1017, 680), qMakePair(false, false)); // the command bar ends at row 673
    QCOMPARE(bars(1100, 660), qMakePair(false, true));
}

ORBELIN_WIDGET_TEST_MAIN(InfoScreenTest)
#include "info_screen_test.moc"
