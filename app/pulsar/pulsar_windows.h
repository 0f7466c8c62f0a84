#pragma once

#include "app/program_options.h"
#include "app/pulsar/par_opening.h"
#include "app/pulsar/pulsar_window.h"

#include <QStringList>

#include <memory>

class CatalogueDatabaseDialog;
class QWidget;

// Opening pulsar windows, one for each file: each is a top-level window of
// its own that deletes itself when closed. A file that cannot be read opens
// nothing and the error reporter says why (file, line, reason).

// A window for the opened pulsar whose requests (another pulsar, File → Open)
// and dropped timing files open further windows; not yet shown.
std::unique_ptr<PulsarWindow> MakePulsarWindow(const PulsarDocument& document);
PulsarWindow* OpenPulsarWindow(const OpenedPulsar& opened);
// The windows that opened, in the files' order.
QList<PulsarWindow*> OpenPulsarFiles(const QStringList& paths);
// Asks for a timing file and opens it; nothing when the user cancels. The
// window that opened, if one did.
QList<PulsarWindow*> ChooseAndOpenParFile(QWidget* parent);
// What the desktop entry's actions and --example ask for: the catalogue's
// dialog, a file dialog, a catalogue entry's window. False when nothing
// opened (the user cancelled, the catalogue has no such entry: said so).
bool OpenRequested(const ProgramRequest& request);

// File → Open catalogue database: the database chosen in a file dialog, then
// its binaries in a dialog of their own, each opened into a pulsar window.
void ChooseCatalogueDatabase(QWidget* parent);
// The same for a database already named; a database that does not read
// shows why. The dialog, or null.
CatalogueDatabaseDialog* OpenCatalogueDatabase(const QString& path, QWidget* parent);
// Lets the widget open the timing files dropped on it.
void AcceptParFileDrops(QWidget* widget);
