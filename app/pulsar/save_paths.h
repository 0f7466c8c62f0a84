#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

// Saving a file from the pulsar window, the chart and the report alike: the
// name proposed, the extension the dialog's filter adds, the question about
// a file already there, and the write that leaves an old file whole.

// "J0737-3039A.png" for the pulsar's name and an extension ("png"), with
// any character a file system might refuse replaced by "_"; "pulsar.png"
// for a pulsar without a name.
QString ProposedFileName(const std::string& pulsarName, const QString& extension);

// chosen with the extension of the dialog's filter ("*.svg") added.
QString WithFilterExtension(const QString& chosen, const QString& filter);

// The file the user chose to write, and whether they agreed to replace it
// though it is write-protected.
struct SaveChoice {
    QString path; // empty when the user cancels or keeps the old file
    bool replaceReadOnly = false;
};

// Asks for a file to write: the name as typed, made into the path the file
// is written under by pathFor(chosen, filter), then, when a file is there,
// whether to replace it (replaceQuestion: %1 is the file that would really
// be replaced, the target where the name is a symbolic link; a
// write-protected file's mode is named). The dialog's own question would be
// about the name as typed, before its extension is added. A name that
// cannot be written (a FIFO, a device, another user's link) is not asked
// about: the write refuses it with the reason, without opening it.
SaveChoice ChooseSavePath(QWidget* parent, const QString& title, const QString& proposed, const QString& filters,
                          const std::function<QString(const QString&, const QString&)>& pathFor,
                          const QString& replaceQuestion);

// Writes the file as orbelin-chart writes its outputs: a temporary beside
// it, then renamed over it, so a failure leaves the old file whole. Only a
// regular file is written: a FIFO or a device is refused, never waited for.
// Nothing on success, else why not, in the window's language.
std::optional<QString> WriteSavedFile(const QString& path, const QByteArray& bytes, bool replaceReadOnly = false);

// The window's words for the common reasons a file cannot be written (no
// such file or folder, permission denied, a full disk, a read-only file
// system, a folder); the system's own text for any other errno.
QString SystemReason(int error);
