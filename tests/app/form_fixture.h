#pragma once

#include "app/error_report.h"
#include "app/classic/form1.h"
#include "app/orbelin_application.h"
#include "app/classic/widgets/digit_spinner.h"
#include "app/classic/widgets/plot_surface.h"
#include "app/classic/widgets/value_field.h"
#include "report_log.h"
#include "tests/support/raster_probe.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <initializer_list>
#include <memory>

// The language the run expects the window to speak, as ctest tells it: the
// test does not ask the program, whose choice it checks.
inline Language ExpectedLanguage()
{
    return qEnvironmentVariable("ORBELIN_EXPECTED_LANGUAGE") == QLatin1String("en") ? Language::English
                                                                                   : Language::German;
}

// The text expected in the run's language, both given in UTF-8.
inline QString Expected(const char* german, const char* english)
{
    return QString::fromUtf8(ExpectedLanguage() == Language::English ? english : german);
}

// The decimal separator the run expects, as ctest tells it.
inline QString ExpectedSeparator()
{
    return qEnvironmentVariable("ORBELIN_EXPECTED_SEPARATOR", QStringLiteral("."));
}

// One freshly built window per test, shown on the offscreen screen, with the
// error report replaced by a log the test can read.
struct FormFixture {
    std::unique_ptr<TForm1> form;
    QStringList reports;
    ReportLog log{reports};
    std::unique_ptr<QSignalSpy> copies; // copies onto the plot surface

    void SetUp()
    {
        log.Start();
        form = std::make_unique<TForm1>(ApplicationLanguage());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        copies = std::make_unique<QSignalSpy>(Surface(), &PlotSurface::drawn);
    }

    void TearDown()
    {
        copies.reset();
        form.reset();
        log.Stop();
    }

    template <typename T = QWidget>
    T* Get(const char* name) const
    {
        T* w = form->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

    PlotSurface* Surface() const { return Get<PlotSurface>("PaintBox1"); }
    QString Text(const char* field) const { return Get<ValueField>(field)->text(); }

    void Press(const char* button) const { QTest::mouseClick(Get<QPushButton>(button), Qt::LeftButton); }

    void Arrow(const char* spinner, bool up) const
    {
        QTest::mouseClick(Get<DigitSpinner>(spinner), Qt::LeftButton, {}, QPoint(8, up ? 5 : 27));
    }

    // Sets digits from code: no click signal, no redraw.
    void SetDigits(std::initializer_list<const char*> spinners, std::initializer_list<int> digits) const
    {
        auto d = digits.begin();
        for (const char* s : spinners)
            Get<DigitSpinner>(s)->setPosition(*d++);
    }

    QList<int> Digits(std::initializer_list<const char*> spinners) const
    {
        QList<int> out;
        for (const char* s : spinners)
            out << Get<DigitSpinner>(s)->position();
        return out;
    }

    // What the chart panel shows on the screen.
    QImage ChartPanelOnScreen() const
    {
        return Get("Panel1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// Each quantity's four spinners, the leftmost first.
#define T_SPINNERS {"UpDown13", "UpDown14", "UpDown15", "UpDown16"}
#define E_SPINNERS {"UpDown17", "UpDown18", "UpDown19", "UpDown20"}
#define ADVANCE_SPINNERS {"UpDown1", "UpDown2", "UpDown3", "UpDown4"}
#define GAMMA_SPINNERS {"UpDown5", "UpDown6", "UpDown7", "UpDown8"}
#define DECAY_SPINNERS {"UpDown9", "UpDown10", "UpDown11", "UpDown12"}
