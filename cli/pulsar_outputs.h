#pragma once

#include "cli/chart_options.h"
#include "files/output_files.h"
#include "params/par_file.h"
#include "physics/mass_solution.h"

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
    std::string report = {}; // for standard output all the same: --solve's report when the masses are not found
};

// The par file --par names ("-": standard input), or why it is refused. Read
// before Qt starts: Qt's own descriptors would take the place of a closed
// standard input, and its bytes would be read in place of the file.
std::variant<ParFile, RunFailure> ReadRequestedParFile(const ChartRequest& request);

// How the request solves the file's masses: its pair, its mass ratio (else
// the example's; a file's own MASS_Q the solver reads from the system), its
// PBDOT terms and its relations.
MassSolutionOptions SolveOptionsFor(const ChartRequest& request);

// The papers the report names: the example's, or those of a catalogue block.
std::string ReportSourceFor(const ChartRequest& request, const ParFile& file);

std::variant<std::vector<OutputFile>, RunFailure> PulsarOutputs(const ChartRequest& request, const ParFile& file);
