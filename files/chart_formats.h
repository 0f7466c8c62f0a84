#pragma once

#include <optional>
#include <string_view>

// The formats a chart is written in, one table for orbelin-chart's -o and
// --format and for the pulsar window's export: PNG, the bitmap; SVG and PDF,
// vector graphics for print.
enum class ChartFormat { Png, Svg, Pdf };

// The format of a name as --format takes it: "png", "svg" or "pdf", in lower case.
std::optional<ChartFormat> ChartFormatNamed(std::string_view name);
// That name, which is also the format's file extension: "png", "svg" or "pdf".
std::string_view ExtensionOf(ChartFormat format);
// The format as messages name it: "PNG", "SVG" or "PDF".
std::string_view LabelOf(ChartFormat format);

// The format a file's extension names, in any case ("Arbeitsblatt.PDF");
// empty for a name without a known extension. The extension is what follows
// the last dot of the last path component ("charts.svg/chart" has none).
std::optional<ChartFormat> ChartFormatOfPath(std::string_view path);
