#pragma once

#include "params/quantity.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

// What one run of orbelin-chart is asked to do.
struct ChartRequest {
    ParameterDigits digits = MeasuredParameterDigits();
    std::string pointsPath; // CSV of the curves, the bytes given; "-" for stdout
    std::string imagePath;  // PNG of the chart, the bytes given; "-" for stdout
    bool plotOnly = false;  // the bare plot raster, no frame
};

struct ParsedOptions {
    std::optional<ChartRequest> request; // empty when the run ends here
    QString message;                     // help text, or a one-line error
    int exitCode = 0;
};

// The command line as DecodeArgument gives it, the program name first.
ParsedOptions ParseChartOptions(const QStringList& arguments);
