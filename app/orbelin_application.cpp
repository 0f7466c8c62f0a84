#include "app/orbelin_application.h"

#include "app/error_report.h"

OrbelinApplication::OrbelinApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool OrbelinApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportError(std::current_exception());
        return true;
    }
}
