#pragma once

#include "params/catalogue_format.h"
#include "params/par_file.h"

#include <string>
#include <variant>
#include <vector>

// orbelin-chart's use of the pulsar catalogue's database: the file the
// command line or PSRCAT_FILE names, the binaries it lists and the one
// --pulsar opens.

// The database to read: the one given, else the file PSRCAT_FILE names (as
// the catalogue's own program finds it); empty when neither names one.
std::string CatalogueDatabasePath(const std::string& given);

// The keys of the relativistic effects the file measures (OMDOT, GAMMA,
// PBDOT, M2, SINI, H3, STIG), in the diagram's order; MASS_Q is not one.
std::vector<std::string> RelativisticEffectsOf(const ParFile& file);

// A line for each binary of the database that measures two or more
// relativistic effects: its J name, its B name or "-", its companion's kind
// or "-", and the effects.
std::variant<std::string, ParFileError> CatalogueBinariesListing(const std::string& database);

// The pulsar of that J or B name, read from the database.
std::variant<ParFile, ParFileError> ReadCataloguePulsar(const std::string& database, const std::string& name);
