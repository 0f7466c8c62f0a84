#pragma once

#include "cli/chart_options.h"
#include "cli/pulsar_outputs.h"

#include <string>
#include <variant>

// orbelin-chart --example NAME --history -o FILE: the chart of each epoch
// of the example (each paper's values) side by side on one page, over one
// range that holds every epoch's crossing with its bands, so that the bands
// are seen to narrow paper by paper. Needs a QGuiApplication.
std::variant<std::string, RunFailure> HistoryChartFile(const ChartRequest& request);
