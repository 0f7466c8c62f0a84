#include "cli/history_chart.h"

#include "cli/chart_image.h"
#include "physics/pulsar_diagram.h"
#include "render/chart_page.h"
#include "render/pulsar_documents.h"

#include <algorithm>
#include <vector>

namespace {

// The smallest range that holds every one of the ranges.
MassRange enclosing(const std::vector<MassRange>& ranges)
{
    MassRange all = ranges.front();
    for (const MassRange& r : ranges) {
        all.pulsarMin = std::min(all.pulsarMin, r.pulsarMin);
        all.pulsarMax = std::max(all.pulsarMax, r.pulsarMax);
        all.companionMin = std::min(all.companionMin, r.companionMin);
        all.companionMax = std::max(all.companionMax, r.companionMax);
    }
    return all;
}

} // namespace

std::variant<std::string, RunFailure> HistoryChartFile(const ChartRequest& request)
{
    const CatalogueEntry& entry = *request.example;
    std::vector<PulsarDiagram> diagrams;
    for (const CatalogueEntry& epoch : entry.epochs) {
        auto read = ReadCatalogueEntry(epoch);
        if (const auto* error = std::get_if<ParFileError>(&read))
            return RunFailure{ExitInvalidOptions, Describe(*error) + "; nothing written"};
        ChartRequest atEpoch = request;
        atEpoch.example = &epoch;
        const ParFile& file = std::get<ParFile>(read);
        diagrams.push_back(SolvePulsarDiagram(file.system, SolveOptionsFor(atEpoch)));
    }
    // The crossings of every epoch, each with about 3 sigma about it; where
    // none is found, the pulsar's whole view.
    std::vector<MassRange> crossings;
    for (const PulsarDiagram& d : diagrams)
        if (d.crossingRange)
            crossings.push_back(*d.crossingRange);
    if (crossings.empty())
        crossings.push_back(diagrams.back().defaultRange);
    const MassRange range = request.range ? *request.range : enclosing(crossings);

    std::vector<ChartPanel> panels;
    for (std::size_t i = 0; i < diagrams.size(); ++i) {
        const CatalogueEntry& epoch = entry.epochs[i];
        PulsarChartView view;
        view.range = range;
        view.bands = true;
        view.language = request.language;
        view.hiddenKeys = request.hiddenKeys;
        view.title = QStringLiteral("%1, %2").arg(PulsarTitle(diagrams[i].system)).arg(epoch.year);
        TracePulsarDiagram(diagrams[i], TracingFor(view));
        panels.push_back({&diagrams[i], view});
    }
    QStringList years;
    for (const CatalogueEntry& epoch : entry.epochs)
        years << QString::number(epoch.year);
    const QString title = request.title ? *request.title
                                        : QStringLiteral("%1: %2").arg(PulsarTitle(diagrams.back().system),
                                                                       years.join(QStringLiteral(", ")));
    const ImageRequest image{request.imageFormat, request.imageSide, false, request.language, {}};
    std::string contents = PageFile(image, PanelsPage(panels, title));
    if (contents.empty())
        return RunFailure{ExitCannotWrite, "cannot encode the chart as " + std::string(LabelOf(image.format)), {}};
    return contents;
}
