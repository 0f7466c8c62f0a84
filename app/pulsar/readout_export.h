#pragma once

#include "app/pulsar/pulsar_document.h"

#include <QString>

#include <optional>
#include <string>

// The window's readout as a file: the report orbelin-chart --par FILE
// --solve writes (as text, or with --json as JSON) for the values, the mass
// ratio, the pair and the kinematic choice as the window holds them now.

enum class ReportFormat { Text, Json };

// The format a file's name asks for (".txt", ".json"); empty for another
// extension.
std::optional<ReportFormat> ReportFormatFor(const QString& fileName);

// The name a chosen file is written under: as chosen where its extension
// names a format, else with the extension of the dialog's filter ("*.json").
QString ReportPathFor(const QString& chosen, const QString& filter);

// The report orbelin-chart --solve writes, for the window's values as solved.
std::string ReportOf(const PulsarDocument& document, const MassSolution& solution, ReportFormat format);
