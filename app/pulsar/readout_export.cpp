#include "app/pulsar/readout_export.h"

#include "app/pulsar/save_paths.h"
#include "reports/par_report.h"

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
    // The report of what the window shows, as orbelin-chart --project-span
    // gives it: the system projected to its span, where one is chosen, and
    // when each effect that is not yet a test becomes one.
    const ParFile file{document.Shown(), document.fileNotes, std::nullopt};
    const SpanReport span = SpanReportOf(document.system, document.FileOptions(), solution, document.Projection());
    return format == ReportFormat::Json ? ParReportJson(file, solution, document.paper, span)
                                        : ParReportText(file, solution, document.paper, span);
}
