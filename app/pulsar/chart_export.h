#pragma once

#include "files/chart_formats.h"
#include "render/pulsar_chart.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <optional>
#include <string>

// The pulsar chart as it shows, as files and for the clipboard: the same
// painter draws it as on the screen, into a picture, an SVG or a PDF, with
// the same plot at the same scale, and the legend beside it (which the
// screen leaves out where it has no room for it), cut to what is drawn.
// Sizes are in the chart's units (the widget's pixels); files print at 96 of
// them per inch, as the screen shows them.

// The format a file's name asks for; empty for an unknown extension.
std::optional<ChartFormat> ChartFormatFor(const QString& fileName);

// The name the export dialog proposes: the pulsar's ("J0737-3039A.png"),
// with any character a file system might refuse replaced by "_"; "pulsar.png"
// for a pulsar without a name.
QString ProposedChartName(const std::string& pulsarName);

// The picture at pixelRatio device pixels per unit, for a sharp copy on a
// scaled screen: painted as the window paints its frame, the same pixels
// where the screen shows the chart.
QImage ChartPicture(const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area, qreal pixelRatio);


// The file's bytes in its format; empty when it cannot be drawn.
QByteArray ChartFile(ChartFormat format, const PulsarChart& chart, const PulsarChartView& view, const QSizeF& area,
                     qreal pixelRatio);

// The name a chosen file is written under: as chosen where its extension
// names a format, else with the extension of the dialog's filter ("*.svg").
QString ExportPathFor(const QString& chosen, const QString& filter);

