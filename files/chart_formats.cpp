#include "files/chart_formats.h"

#include <algorithm>
#include <array>

namespace {

struct FormatRow {
    ChartFormat format;
    std::string_view extension;
    std::string_view label;
};

constexpr std::array<FormatRow, 3> Formats{{
    {ChartFormat::Png, "png", "PNG"},
    {ChartFormat::Svg, "svg", "SVG"},
    {ChartFormat::Pdf, "pdf", "PDF"},
}};

const FormatRow& rowOf(ChartFormat format)
{
    for (const FormatRow& row : Formats)
        if (row.format == format)
            return row;
    return Formats.front();
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

std::optional<ChartFormat> ChartFormatNamed(std::string_view name)
{
    for (const FormatRow& row : Formats)
        if (row.extension == name)
            return row.format;
    return std::nullopt;
}

std::string_view ExtensionOf(ChartFormat format) { return rowOf(format).extension; }

std::string_view LabelOf(ChartFormat format) { return rowOf(format).label; }

std::optional<ChartFormat> ChartFormatOfPath(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos)
        return std::nullopt;
    const std::string_view extension = path.substr(dot + 1);
    for (const FormatRow& row : Formats)
        if (extension.size() == row.extension.size() &&
            std::equal(extension.begin(), extension.end(), row.extension.begin(),
                       [](char a, char b) { return lowerAscii(a) == b; }))
            return row.format;
    return std::nullopt;
}
