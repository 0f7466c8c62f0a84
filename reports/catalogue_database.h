#pragma once

#include "params/catalogue_format.h"
#include "params/par_file.h"

#include <optional>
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

// A binary of the database that measures two or more relativistic effects,
// or whose block has an orbit but is refused (listed with the reason, so
// that no binary vanishes from the list unsaid).
struct CatalogueBinary {
    const CatalogueBlock* block = nullptr;
    std::string companion;            // BINCOMP, empty when the block has none
    std::vector<std::string> effects; // RelativisticEffectsOf
    std::optional<ParFileError> refusal;
};

// In the database's order; pulsars without an orbit, and binaries with
// fewer than two effects, are left out.
std::vector<CatalogueBinary> CatalogueBinaries(const CatalogueDatabase& database);

// A line for each of them: its J name, its B name or "-", its companion's
// kind or "-", and the effects, or "not read:" and why.
std::variant<std::string, ParFileError> CatalogueBinariesListing(const std::string& database);

// The pulsar of that J or B name, read from the database; its papers cited
// where the reference list lies beside it.
std::variant<ParFile, ParFileError> ReadCataloguePulsar(const std::string& database, const std::string& name);
