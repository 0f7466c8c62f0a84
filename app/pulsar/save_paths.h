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

// Asks for a file to write: the name as typed, made into the path the file
// is written under by pathFor(chosen, filter), then, when that file exists,
// whether to replace it (replaceQuestion: %1 is the path). The dialog's own
// question would be about the name as typed, before its extension is added.
// Empty when the user cancels or keeps the old file.
QString ChooseSavePath(QWidget* parent, const QString& title, const QString& proposed, const QString& filters,
                       const std::function<QString(const QString&, const QString&)>& pathFor,
                       const QString& replaceQuestion);

// Writes the file as orbelin-chart writes its outputs: a temporary beside
// it, then renamed over it, so a failure leaves the old file whole.
// Nothing on success, else why not, in the window's language.
std::optional<QString> WriteSavedFile(const QString& path, const QByteArray& bytes);
