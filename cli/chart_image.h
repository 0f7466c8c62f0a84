#pragma once

#include "assets/language.h"
#include "files/chart_formats.h"
#include "physics/classic/traced_chart.h"
#include "render/classic/classic_extras.h"
#include "render/chart_page.h"
#include "render/pulsar_chart.h"

#include <QImage>
#include <QString>

#include <optional>
#include <string>

// The format -o writes: the one the file's extension names (.svg, .pdf in
// any case); PNG for anything else, as before there was a choice. PNG is
// the classic bitmap unless a size is asked for; SVG and PDF are the
// vector chart.
ChartFormat ImageFormatOfPath(const std::string& path);

// The format as messages name it ("PNG"), for orbelin-chart's words.
QString FormatLabel(ChartFormat format);

// The sides --size accepts for the PNG, in pixels: from half the classic
// chart, where its words are still legible, to ten times it, a 20-inch
// poster at 300 dots per inch (a 144 MB raster while it is encoded).
inline constexpr int MinImageSide = 300;
inline constexpr int MaxImageSide = 6000;

// What -o asks for.
struct ImageRequest {
    ChartFormat format = ChartFormat::Png;
    int side = 0;          // PNG side in pixels; 0 for the classic size
    bool plotOnly = false; // the plot area without the frame
    Language language = Language::German;
    ClassicExtras extras; // drawn over the classic plot when any is asked for
};

// The bytes of the chart file: the classic bitmap (the plot raster painted
// from the traced chart, with its frame unless plotOnly) as PNG when no other
// side than the classic one is asked for, otherwise the vector chart of the
// traced curves and bands. Empty if the chart cannot be encoded.
std::string ChartImageFile(const ImageRequest& request, const TracedChart& traced);

// Any chart page as the request's format: SVG, PDF, or PNG request.side
// pixels wide (else the page's own width). Empty if it cannot be encoded.
std::string PageFile(const ImageRequest& request, const ChartPage& page);

// The chart of a par file: SVG, PDF, or PNG (request.side pixels wide, else
// the page's 900 x 600). Empty if it cannot be encoded.
std::string PulsarChartFile(const ImageRequest& request, const PulsarChart& chart, const PulsarChartView& view);
