#pragma once

#include "app/pulsar/pulsar_document.h"

#include <optional>
#include <vector>

// The rows of the parameter table: every parameter the pulsar's file gives,
// in the parameter table's order, then the mass ratio (empty until one is
// typed in), and the distance when the file gives one.
struct ParameterRow {
    std::optional<ParameterId> parameter; // empty: the mass ratio or the distance
    const char* key;                      // "PB", ...; "R" for the mass ratio, "DIST" for the distance
    const char* unit;
    const char* name; // German, for tr()
};

std::vector<ParameterRow> ParameterRows(const PulsarDocument& document);

// The row's value in the pulsar as edited: a parameter's, or the mass ratio.
std::optional<Measurement>& ValueOf(PulsarDocument& document, const ParameterRow& row);
const std::optional<Measurement>& ValueOf(const PulsarDocument& document, const ParameterRow& row);
