#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>

// Raised when the clipboard does not take the exported chart.
class ClipboardError : public std::runtime_error {
public:
    ClipboardError() : std::runtime_error("clipboard unavailable") {}
};

// The message that the error report shows for an exception, in the language
// of the installed translation (German without one).
QString ErrorMessage(std::exception_ptr error);

// Shows a report to the user. The standard one is a modal message box (error
// icon, one OK button, the program's name as caption); tests put an observer in
// its place.
using ErrorReporter = std::function<void(const QString& message)>;

// Replaces the reporter and returns the previous one.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

// Reports an exception that escaped a handler, then leaves the program ready
// to go on: the mouse is released and no floating-point condition stays
// pending. (A spinner whose arrow was held notices the report by itself.)
void ReportError(std::exception_ptr error);

// Reports a message that no exception carries, such as why a file did not
// open, through the same reporter.
void ReportMessage(const QString& message);
