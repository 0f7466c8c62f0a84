#include "app/pulsar/chart_export.h"

#include "render/pulsar_documents.h"
#include "render/pulsar_frame.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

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

std::optional<ChartFormat> ChartFormatFor(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ChartFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ChartFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ChartFormat::Pdf;
    return std::nullopt;
}

QString ProposedChartName(const std::string& pulsarName)
{
    QString name = QString::fromStdString(pulsarName).trimmed();
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.')))
            c = QLatin1Char('_');
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name = QStringLiteral("pulsar") + name;
    return name + QStringLiteral(".png");
}

QImage ChartPicture(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area, qreal pixelRatio)
{
    PulsarFrame frame;
    PaintPulsarFrame(frame, chart, view, area, pixelRatio);
    return frame.image;
}

QByteArray ChartFile(ChartFormat format, const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                     qreal pixelRatio)
{
    switch (format) {
    case ChartFormat::Svg:
        return PulsarChartSvg(chart, view, area);
    case ChartFormat::Pdf:
        return PulsarChartPdf(chart, view, area);
    case ChartFormat::Png: {
        const QImage image = ChartPicture(chart, view, area, pixelRatio);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (image.isNull() || !image.save(&buffer, "PNG"))
            return {};
        return buffer.data();
    }
    }
    return {};
}

QString ExportPathFor(const QString& chosen, const QString& filter)
{
    if (ChartFormatFor(chosen))
        return chosen;
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    if (star < 0)
        return chosen;
    return chosen + filter.mid(star + 1, filter.indexOf(QLatin1Char(')'), star) - star - 1);
}

std::optional<QString> WriteChartFile(const QString& path, const QByteArray& bytes)
{
    const std::optional<OutputFailure> failure
        = WriteOutputs({{QFile::encodeName(path).toStdString(), bytes.toStdString()}});
    if (!failure)
        return std::nullopt;
    return reasonOf(*failure);
}
