#pragma once

#include "cli/chart_options.h"
#include "files/output_files.h"

#include <string>
#include <variant>
#include <vector>

// What orbelin-chart --par FILE writes: the masses and tests of the pulsar
// on standard output (--solve), the locus of every measured effect as CSV
// (--points), and its chart (-o; needs a QGuiApplication). Everything is
// computed before anything is written.

struct RunFailure {
    int exitCode;
    std::string message; // one line, without the program's name
    std::string report;  // printed on standard output all the same (--json); empty for none
};

std::variant<std::vector<OutputFile>, RunFailure> PulsarOutputs(const ChartRequest& request);
