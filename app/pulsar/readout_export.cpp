#include "app/pulsar/readout_export.h"

#include "app/pulsar/save_paths.h"
#include "cli/par_report.h"

#include <QFileInfo>

std::optional<ReportFormat> ReportFormatFor(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("txt"))
        return ReportFormat::Text;
    if (suffix == QLatin1String("json"))
        return ReportFormat::Json;
    return std::nullopt;
}

QString ReportPathFor(const QString& chosen, const QString& filter)
{
    return ReportFormatFor(chosen) ? chosen : WithFilterExtension(chosen, filter);
}

std::string ReportOf(const PulsarDocument& document, const MassSolution& solution, ReportFormat format)
{
    const ParFile file{document.system, document.fileNotes, std::nullopt};
    return format == ReportFormat::Json ? ParReportJson(file, solution, document.paper)
                                        : ParReportText(file, solution, document.paper);
}
