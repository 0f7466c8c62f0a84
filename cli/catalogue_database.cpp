#include "cli/catalogue_database.h"

#include "physics/constraints.h"

#include <cstdlib>

std::string CatalogueDatabasePath(const std::string& given)
{
    if (!given.empty())
        return given;
    const char* variable = std::getenv("PSRCAT_FILE");
    return variable ? std::string(variable) : std::string();
}

std::vector<std::string> RelativisticEffectsOf(const ParFile& file)
{
    std::vector<std::string> keys;
    for (const MeasuredConstraint& c : MeasuredConstraints(file.system))
        if (c.constraint->kind == ConstraintKind::Locus && c.constraint->id != ConstraintId::MassRatio)
            keys.emplace_back(c.constraint->key);
    return keys;
}

std::variant<std::string, ParFileError> CatalogueBinariesListing(const std::string& database)
{
    std::variant<CatalogueDatabase, ParFileError> read = ReadCatalogueDatabase(database);
    if (auto* error = std::get_if<ParFileError>(&read))
        return *error;
    const CatalogueDatabase& catalogue = std::get<CatalogueDatabase>(read);
    std::string listing;
    for (const CatalogueBlock& block : catalogue.blocks) {
        const auto column = [](std::string text, std::size_t width) {
            text = text.empty() ? "-" : text;
            return text + std::string(text.size() < width ? width - text.size() : 1, ' ');
        };
        const std::variant<ParFile, ParFileError> pulsar = ReadCatalogueBlock(block, catalogue.file);
        const ParFile* file = std::get_if<ParFile>(&pulsar);
        // A block the reader refuses is listed with the reason when it has
        // an orbit: a binary that vanished from the list unsaid would look
        // as if the catalogue lacked it. Pulsars without an orbit are left out.
        if (!file) {
            const ParFileError& error = std::get<ParFileError>(pulsar);
            if (error.line > 0)
                listing += column(block.psrj, 14) + column(block.psrb, 12) + "not read: line "
                           + std::to_string(error.line) + ": " + error.reason + '\n';
            continue;
        }
        const std::vector<std::string> effects = RelativisticEffectsOf(*file);
        if (effects.size() < 2)
            continue;
        std::string line = column(block.psrj, 14) + column(block.psrb, 12) + column(file->catalogue->companion, 10);
        for (std::size_t i = 0; i < effects.size(); ++i)
            line += (i ? " " : "") + effects[i];
        listing += line + '\n';
    }
    return listing;
}

std::variant<ParFile, ParFileError> ReadCataloguePulsar(const std::string& database, const std::string& name)
{
    std::variant<CatalogueDatabase, ParFileError> read = ReadCatalogueDatabase(database);
    if (auto* error = std::get_if<ParFileError>(&read))
        return *error;
    const CatalogueDatabase& catalogue = std::get<CatalogueDatabase>(read);
    const CatalogueBlock* block = FindCatalogueBlock(catalogue.blocks, name);
    if (!block)
        return ParFileError{catalogue.file, 0, "the catalogue has no pulsar \"" + name + "\"; --list-binaries lists its binaries"};
    return ReadCatalogueBlock(*block, catalogue.file);
}
