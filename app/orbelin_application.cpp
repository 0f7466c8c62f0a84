#include "app/orbelin_application.h"

#include "app/error_report.h"
#include "app/window_language.h"
#include "files/run_temporaries.h"

#include <cstdio>

OrbelinApplication::OrbelinApplication(char* programName)
    : ProgramNameOnly(programName), QApplication(argc, argv), language_(UserLanguage())
{
    // An export's temporary goes with the window when a signal ends it, and
    // a file size limit is an export's error, not the window's end.
    RemoveTemporariesWhenInterrupted(InterruptEnding::BySignal);
    if (LoadProgramTexts(texts_, language_))
        installTranslator(&texts_);
}

bool LoadProgramTexts(QTranslator& translator, Language language)
{
    // Both are compiled in; a build without them is broken, and the window
    // would then speak the wrong language without a word of warning.
    const QString texts = language == Language::English ? QStringLiteral(":/i18n/orbelin_en.qm")
                                                        : QStringLiteral(":/translations/qtbase_de.qm");
    if (translator.load(texts))
        return true;
    std::fprintf(stderr, "orbelin: the translation %s is missing\n", qPrintable(texts));
    return false;
}

bool OrbelinApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportError(std::current_exception());
        return true;
    }
}

Language ApplicationLanguage()
{
    const auto* app = dynamic_cast<const OrbelinApplication*>(QCoreApplication::instance());
    return app ? app->language() : Language::German;
}
