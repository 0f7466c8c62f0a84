#include "app/pulsar/pulsar_windows.h"

#include "app/error_report.h"
#include "app/pulsar/catalogue_dialog.h"
#include "app/pulsar/catalogue_database_dialog.h"
#include "reports/raw_arguments.h"
#include "app/pulsar/par_drop_target.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QTimer>

std::unique_ptr<PulsarWindow> MakePulsarWindow(const PulsarDocument& document)
{
    auto window = std::make_unique<PulsarWindow>(document);
    PulsarWindow* w = window.get();
    QObject::connect(w, &PulsarWindow::pulsarRequested, w, [](const OpenedPulsar& opened) { OpenPulsarWindow(opened); });
    QObject::connect(w, &PulsarWindow::parFileRequested, w, [w] { ChooseAndOpenParFile(w); });
    QObject::connect(w, &PulsarWindow::catalogueDatabaseRequested, w, [w] { ChooseCatalogueDatabase(w); });
    AcceptParFileDrops(w);
    return window;
}

PulsarWindow* OpenPulsarWindow(const OpenedPulsar& opened)
{
    if (const auto* error = std::get_if<ParFileError>(&opened)) {
        //: Why a pulsar did not open: %1 is "file:line: reason" (the reason in English).
        ReportMessage(QCoreApplication::translate("PulsarWindows", "Der Pulsar konnte nicht geöffnet werden.\n\n%1")
                          .arg(ErrorText(*error)));
        return nullptr;
    }
    PulsarWindow* window = MakePulsarWindow(std::get<PulsarDocument>(opened)).release();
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

QList<PulsarWindow*> ChooseAndOpenParFile(QWidget* parent)
{
    const QString path = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("PulsarWindows", "Pulsar öffnen"), QString(),
        //: The file dialog's filter; keep the patterns.
        QCoreApplication::translate("PulsarWindows", "Timing-Parameterdateien (*.par);;Alle Dateien (*)"));
    return path.isEmpty() ? QList<PulsarWindow*>() : OpenPulsarFiles({path});
}

bool OpenRequested(const ProgramRequest& request)
{
    switch (request.kind) {
    case ProgramRequest::Catalogue: {
        auto* catalogue = new CatalogueDialog;
        catalogue->setObjectName(QStringLiteral("catalogue"));
        catalogue->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(catalogue, &CatalogueDialog::pulsarChosen, catalogue,
                         [](const OpenedPulsar& opened) { OpenPulsarWindow(opened); });
        catalogue->show();
        return true;
    }
    case ProgramRequest::ChooseFile:
        return !ChooseAndOpenParFile(nullptr).isEmpty();
    case ProgramRequest::Example:
        if (const CatalogueEntry* entry = FindCatalogueEntry(request.example))
            return OpenPulsarWindow(OpenExample(*entry)) != nullptr;
        //: %1 is the name given after --example.
        ReportMessage(QCoreApplication::translate("ProgramOptions", "Der Katalog kennt keinen Pulsar „%1“.")
                          .arg(request.example));
        return false;
    default:
        return false;
    }
}

void ChooseCatalogueDatabase(QWidget* parent)
{
    const QString path = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("PulsarWindows", "Katalogdatenbank öffnen"),
        QString::fromLocal8Bit(qgetenv("PSRCAT_FILE")),
        //: The file dialog's filter; keep the patterns.
        QCoreApplication::translate("PulsarWindows", "Katalogdatenbanken (*.db);;Alle Dateien (*)"));
    if (!path.isEmpty())
        OpenCatalogueDatabase(path, parent);
}

CatalogueDatabaseDialog* OpenCatalogueDatabase(const QString& path, QWidget* parent)
{
    std::variant<CatalogueDatabase, ParFileError> read = ReadCatalogueDatabase(EncodeArgument(path));
    if (const auto* error = std::get_if<ParFileError>(&read)) {
        //: Why a database did not open: %1 is "file: reason" (the reason in English).
        ReportMessage(QCoreApplication::translate("PulsarWindows", "Die Katalogdatenbank konnte nicht geöffnet werden.\n\n%1")
                          .arg(ErrorText(*error)));
        return nullptr;
    }
    auto* dialog = new CatalogueDatabaseDialog(std::get<CatalogueDatabase>(std::move(read)), parent);
    QObject::connect(dialog, &CatalogueDatabaseDialog::pulsarChosen, dialog,
                     [](const OpenedPulsar& opened) { OpenPulsarWindow(opened); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

void AcceptParFileDrops(QWidget* widget)
{
    // Opened after the drop has ended, so a report does not open inside the
    // drag and drop's own event handling.
    new ParDropTarget(widget, [](const QStringList& paths) {
        QTimer::singleShot(0, [paths] { OpenPulsarFiles(paths); });
    });
}
