#pragma once

#include "cli/chart_image.h"
#include "assets/language.h"
#include "params/quantity.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

// How a run of orbelin-chart ends.
enum ExitCode {
    ExitDone = 0,
    ExitCannotWrite = 1,
    ExitInvalidOptions = 2,
    ExitFloatingPointFault = 3, // the orbital period or the eccentricity is 0
    ExitNoCrossing = 4,         // --solve: the advance line misses the time-dilation curve
};

// What one run of orbelin-chart is asked to do.
struct ChartRequest {
    ParameterDigits digits = MeasuredParameterDigits();
    BinaryParameters sigmas;  // 1-sigma uncertainties, 0 where none is given
    std::string pointsPath;   // CSV of the curves, the bytes given; "-" for stdout
    std::string imagePath;    // the chart, the bytes given; "-" for stdout
    ImageFormat imageFormat = ImageFormat::Png;
    int imageSide = 0;        // --size of a PNG; 0 for the classic bitmap
    Language language = Language::German; // of the chart's axis titles
    bool plotOnly = false;    // the bare plot raster, no frame
    bool bands = false;       // uncertainty bands beneath the curves
    bool solve = false;       // the masses at the crossing, on stdout
    bool json = false;        // ... as JSON
};

struct ParsedOptions {
    std::optional<ChartRequest> request; // empty when the run ends here
    QString message;                     // help text, or a one-line error
    int exitCode = ExitDone;
};

// The command line as DecodeArgument gives it, the program name first.
ParsedOptions ParseChartOptions(const QStringList& arguments);
