#include "app/orbelin_application.h"

#include "app/error_report.h"

OrbelinApplication::OrbelinApplication(char* programName)
    : ProgramNameOnly(programName), QApplication(argc, argv)
{
    // The window speaks German whatever the user's locale; only the decimal
    // separator follows the locale.
    if (germanQtTexts_.load(QStringLiteral(":/translations/qtbase_de.qm")))
        installTranslator(&germanQtTexts_);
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
