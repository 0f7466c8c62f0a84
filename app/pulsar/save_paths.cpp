#include "app/pulsar/save_paths.h"

#include "files/output_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

QString decoded(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The window writes regular files only: a FIFO would hold it until a
// reader comes, a device takes no chart.
WritePolicy windowPolicy(bool replaceReadOnly)
{
    WritePolicy policy;
    policy.streams = false;
    policy.replaceReadOnly = replaceReadOnly;
    return policy;
}

QString notAFile(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("ChartExport", "Das ist eine benannte Pipe; das Fenster schreibt nur in "
                                                          "gewöhnliche Dateien.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("ChartExport", "Das ist ein Gerät; das Fenster schreibt nur in gewöhnliche "
                                                          "Dateien.");
    return QCoreApplication::translate("ChartExport", "Das ist keine gewöhnliche Datei.");
}

QString reasonOf(const OutputFailure& failure)
{
    const QString system = SystemReason(failure.error);
    const QString folder = decoded(failure.folder);
    switch (failure.cause) {
    case OutputFailure::Writing:
        break;
    case OutputFailure::CreatingBeside:
        //: %1 is a folder, %2 the system's reason.
        return QCoreApplication::translate("ChartExport", "Der Ordner %1 nimmt keine neue Datei auf, die sie ersetzen "
                                                          "könnte (%2).")
            .arg(folder, system);
    case OutputFailure::KeepingOld:
        //: %1 is the system's reason.
        return QCoreApplication::translate("ChartExport", "Die alte Datei lässt sich nicht zur Sicherheit aufheben (%1).")
            .arg(system);
    case OutputFailure::OwnedByAnother:
        //: %1 is a folder.
        return QCoreApplication::translate("ChartExport", "Die Datei gehört einem anderen Benutzer, und im Ordner %1 "
                                                          "(Sticky-Bit) darf nur er sie ersetzen.")
            .arg(folder);
    case OutputFailure::ForeignLink:
        //: %1 is a symbolic link, %2 its folder.
        return QCoreApplication::translate("ChartExport", "Die symbolische Verknüpfung %1 gehört einem anderen "
                                                          "Benutzer; in einem gemeinsamen Ordner mit Sticky-Bit (%2) "
                                                          "folgt das Fenster nur Verknüpfungen des Benutzers selbst "
                                                          "oder des Ordnerbesitzers.")
            .arg(decoded(failure.target), folder);
    case OutputFailure::ReadOnly:
        //: %1 is a file, %2 its mode in octal ("0444").
        return QCoreApplication::translate("ChartExport", "%1 ist schreibgeschützt (Modus %2).")
            .arg(decoded(failure.target), QString::fromStdString(OctalMode(failure.mode & 07777)));
    case OutputFailure::NotAFile:
        return notAFile(failure.mode);
    }
    return system;
}

} // namespace

QString ProposedFileName(const std::string& pulsarName, const QString& extension)
{
    QString name = QString::fromStdString(pulsarName).trimmed();
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.')))
            c = QLatin1Char('_');
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name = QStringLiteral("pulsar") + name;
    return name + QLatin1Char('.') + extension;
}

QString WithFilterExtension(const QString& chosen, const QString& filter)
{
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    if (star < 0)
        return chosen;
    return chosen + filter.mid(star + 1, filter.indexOf(QLatin1Char(')'), star) - star - 1);
}

SaveChoice ChooseSavePath(QWidget* parent, const QString& title, const QString& proposed, const QString& filters,
                          const std::function<QString(const QString&, const QString&)>& pathFor,
                          const QString& replaceQuestion)
{
    QString filter;
    const QString chosen
        = QFileDialog::getSaveFileName(parent, title, proposed, filters, &filter, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return {};
    const QString path = pathFor(chosen, filter);
    // The same checks the write makes, none of which opens the file.
    const OutputPreview preview = PreviewOutput(QFile::encodeName(path).toStdString(), windowPolicy(false));
    const bool readOnly = preview.refusal && preview.refusal->cause == OutputFailure::ReadOnly;
    if ((preview.refusal && !readOnly) || preview.replaced.empty())
        return {path, false};
    const QString replaced = decoded(preview.replaced);
    QString question = replaceQuestion.arg(replaced);
    if (replaced != path)
        //: %1 is the name chosen, a symbolic link to the file the question names.
        question += QLatin1Char('\n') + QCoreApplication::translate("ChartExport", "(%1 ist eine symbolische "
                                                                                   "Verknüpfung auf diese Datei.)")
                                            .arg(path);
    if (readOnly)
        //: %1 is the file's mode in octal ("0444").
        question += QLatin1Char('\n') + QCoreApplication::translate("ChartExport", "Sie ist schreibgeschützt (Modus "
                                                                                   "%1).")
                                            .arg(QString::fromStdString(OctalMode(preview.refusal->mode & 07777)));
    const QMessageBox::StandardButton answer = QMessageBox::question(
        parent, title, question, QMessageBox::Yes | QMessageBox::No, readOnly ? QMessageBox::No : QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return {};
    return {path, readOnly};
}

std::optional<QString> WriteSavedFile(const QString& path, const QByteArray& bytes, bool replaceReadOnly)
{
    const std::optional<OutputFailure> failure
        = WriteOutputs({{QFile::encodeName(path).toStdString(), bytes.toStdString()}}, windowPolicy(replaceReadOnly));
    if (!failure)
        return std::nullopt;
    return reasonOf(*failure);
}

QString SystemReason(int error)
{
    switch (error) {
    case ENOENT:
        return QCoreApplication::translate("ChartExport", "Die Datei oder ihr Ordner existiert nicht.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("ChartExport", "Zugriff verweigert.");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("ChartExport", "Der Datenträger ist voll.");
    case EROFS:
        return QCoreApplication::translate("ChartExport", "Das Dateisystem ist schreibgeschützt.");
    case EISDIR:
        return QCoreApplication::translate("ChartExport", "Das ist ein Ordner.");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}
