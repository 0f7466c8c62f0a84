#pragma once

#include "params/quantity.h"

#include <QString>
#include <QStringList>

#include <optional>

// What one run of orbelin-chart is asked to do.
struct ChartRequest {
    ParameterDigits digits = MeasuredParameterDigits();
    QString pointsPath;      // CSV of the curves; "-" for stdout
    QString imagePath;       // PNG of the chart
    bool plotOnly = false;   // the bare plot raster, no frame
};

struct ParsedOptions {
    std::optional<ChartRequest> request; // empty when the run ends here
    QString message;                     // help text, or a one-line error
    int exitCode = 0;
};

// The digits of a decimal text that lies on the quantity's digit grid
// (0 to 9.999 in steps of 0.001; the eccentricity 0 to 0.9999 in steps of
// 0.0001). Either "." or "," separates the decimals. Anything else, such as a
// sign, an exponent or a decimal beyond the step, gives nothing.
std::optional<Digits> ParseQuantityDigits(QuantityId q, const QString& text);

// The option name and the allowed values of a quantity, for help and errors.
QString QuantityOptionName(QuantityId q);
QString QuantityRangeText(QuantityId q);

ParsedOptions ParseChartOptions(const QStringList& arguments);
