#include "app/error_report.h"

#include "physics/floating_point_fault.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace {

void ShowMessageBox(const QString& message)
{
    //: The caption of the error report: the program's name.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ErrorReport", "Orbelin"), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

ErrorReporter& CurrentReporter()
{
    static ErrorReporter reporter = ShowMessageBox;
    return reporter;
}

QString FaultMessage(FaultKind kind)
{
    switch (kind) {
    case FaultKind::DivisionByZero:
        return QCoreApplication::translate("ErrorReport", "Gleitkommadivision durch Null.");
    case FaultKind::InvalidOperation:
        return QCoreApplication::translate("ErrorReport", "Ungültige Gleitkommaoperation.");
    case FaultKind::Overflow:
        return QCoreApplication::translate("ErrorReport", "Gleitkommaüberlauf.");
    }
    return QCoreApplication::translate("ErrorReport", "Gleitkommafehler.");
}

} // namespace

QString ErrorMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const FloatingPointFault& fault) {
        return FaultMessage(fault.kind());
    } catch (const ClipboardError&) {
        return QCoreApplication::translate("ErrorReport", "Die Zwischenablage kann nicht geöffnet werden.");
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("ErrorReport", "Zu wenig Arbeitsspeicher.");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QCoreApplication::translate("ErrorReport", "Unbekannter Fehler.");
    }
}

ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    ErrorReporter previous = std::move(CurrentReporter());
    CurrentReporter() = reporter ? std::move(reporter) : ErrorReporter(ShowMessageBox);
    return previous;
}

void ReportError(std::exception_ptr error)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    ClearFloatingPointFlags();
    CurrentReporter()(ErrorMessage(error));
    ClearFloatingPointFlags();
}

void ReportMessage(const QString& message)
{
    CurrentReporter()(message);
}
