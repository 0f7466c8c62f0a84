#pragma once

#include "params/par_file.h"
#include "physics/mass_solution.h"
#include "physics/timing_span.h"

#include <string>

// What orbelin-chart --par FILE --solve prints: the pulsar, its binary model,
// the masses with the pair of effects they come from, every other measured
// effect as a test of general relativity, the region the mass function
// excludes, and notes.

// For a student: English, one effect a line, values rounded to where their
// uncertainties make the digits meaningful, in the par file's units.
// source: the paper the values come from, for a catalogue entry; empty for
// a file of the user's.
// span: the projection to another timing span, and when the effects that are
// not yet tests become tests.
std::string ParReportText(const ParFile& file, const MassSolution& solution, const std::string& source = {},
                          const SpanReport& span = {});

// For scripts: one JSON object with full-precision numbers, null where a
// value does not exist or a double cannot hold it.
std::string ParReportJson(const ParFile& file, const MassSolution& solution, const std::string& source = {},
                          const SpanReport& span = {});
