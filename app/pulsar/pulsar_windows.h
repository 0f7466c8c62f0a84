#pragma once

#include "app/pulsar/par_opening.h"

#include <QStringList>

class PulsarWindow;
class QWidget;

// Opening pulsar windows, one for each file: each is a top-level window of
// its own that deletes itself when closed. A file that cannot be read opens
// nothing and the error reporter says why (file, line, reason).

PulsarWindow* OpenPulsarWindow(const OpenedPulsar& opened);
// The windows that opened, in the files' order.
QList<PulsarWindow*> OpenPulsarFiles(const QStringList& paths);
// Asks for a timing file and opens it; nothing when the user cancels.
void ChooseAndOpenParFile(QWidget* parent);
// Lets the widget open the timing files dropped on it.
void AcceptParFileDrops(QWidget* widget);
