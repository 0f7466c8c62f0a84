#include "app/pulsar/save_paths.h"

#include "files/output_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <cstring>

namespace {

QString reasonOf(const OutputFailure& failure)
{
    const QString system = QString::fromLocal8Bit(std::strerror(failure.error));
    const QString folder = QFile::decodeName(QByteArray::fromStdString(failure.folder));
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

QString ChooseSavePath(QWidget* parent, const QString& title, const QString& proposed, const QString& filters,
                       const std::function<QString(const QString&, const QString&)>& pathFor,
                       const QString& replaceQuestion)
{
    QString filter;
    const QString chosen
        = QFileDialog::getSaveFileName(parent, title, proposed, filters, &filter, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return {};
    const QString path = pathFor(chosen, filter);
    if (QFileInfo::exists(path)
        && QMessageBox::question(parent, title, replaceQuestion.arg(path)) != QMessageBox::Yes)
        return {};
    return path;
}

std::optional<QString> WriteSavedFile(const QString& path, const QByteArray& bytes)
{
    const std::optional<OutputFailure> failure
        = WriteOutputs({{QFile::encodeName(path).toStdString(), bytes.toStdString()}});
    if (!failure)
        return std::nullopt;
    return reasonOf(*failure);
}
