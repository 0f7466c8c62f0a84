#include "app/pulsar/pulsar_windows.h"

#include "app/error_report.h"
#include "app/pulsar/par_drop_target.h"
#include "app/pulsar/pulsar_window.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QTimer>

PulsarWindow* OpenPulsarWindow(const OpenedPulsar& opened)
{
    if (const auto* error = std::get_if<ParFileError>(&opened)) {
        //: Why a pulsar did not open: %1 is "file:line: reason" (the reason in English).
        ReportMessage(QCoreApplication::translate("PulsarWindows", "Der Pulsar konnte nicht geöffnet werden.\n\n%1")
                          .arg(ErrorText(*error)));
        return nullptr;
    }
    auto* window = new PulsarWindow(std::get<PulsarDocument>(opened));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

QList<PulsarWindow*> OpenPulsarFiles(const QStringList& paths)
{
    QList<PulsarWindow*> windows;
    for (const QString& path : paths)
        if (PulsarWindow* w = OpenPulsarWindow(OpenParFile(path)))
            windows << w;
    return windows;
}

void ChooseAndOpenParFile(QWidget* parent)
{
    const QString path = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("PulsarWindows", "Pulsar öffnen"), QString(),
        //: The file dialog's filter; keep the patterns.
        QCoreApplication::translate("PulsarWindows", "Timing-Parameterdateien (*.par);;Alle Dateien (*)"));
    if (!path.isEmpty())
        OpenPulsarFiles({path});
}

void AcceptParFileDrops(QWidget* widget)
{
    // Opened after the drop has ended, so a report does not open inside the
    // drag and drop's own event handling.
    new ParDropTarget(widget, [](const QStringList& paths) {
        QTimer::singleShot(0, [paths] { OpenPulsarFiles(paths); });
    });
}
