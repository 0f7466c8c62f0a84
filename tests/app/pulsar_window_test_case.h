#pragma once

#include "open_pulsar_windows.h"
#include "report_log.h"

#include <QObject>
#include <QStringList>

// The set-up of a test of pulsar windows: for each test function the error
// report goes into reports, and every pulsar window is closed afterwards.
class PulsarWindowTestCase : public QObject {
    Q_OBJECT
protected:
    QStringList reports;

private slots:
    void init() { log_.Start(); }
    void cleanup()
    {
        CloseAllPulsarWindows();
        log_.Stop();
    }

private:
    ReportLog log_{reports};
};
