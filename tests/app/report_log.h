#pragma once

#include "app/error_report.h"

#include <QString>
#include <QStringList>

// The error report replaced by a log a test reads: Start() in a test's set-up
// clears the log and puts it in the reporter's place, Stop() in its tear-down
// puts the previous reporter back.
class ReportLog {
public:
    explicit ReportLog(QStringList& reports) : reports_(reports) {}

    void Start()
    {
        reports_.clear();
        previous_ = SetErrorReporter([this](const QString& m) { reports_ << m; });
    }
    void Stop() { SetErrorReporter(previous_); }

private:
    QStringList& reports_;
    ErrorReporter previous_;
};
