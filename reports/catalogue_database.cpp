#include "reports/catalogue_database.h"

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

std::vector<CatalogueBinary> CatalogueBinaries(const CatalogueDatabase& database)
{
    std::vector<CatalogueBinary> binaries;
    for (const CatalogueBlock& block : database.blocks) {
        const std::variant<ParFile, ParFileError> pulsar = ReadCatalogueBlock(block, database.file);
        if (const auto* error = std::get_if<ParFileError>(&pulsar)) {
            // Without an orbit a block fails on no line of its own: no binary.
            if (error->line > 0)
                binaries.push_back({&block, {}, {}, *error});
            continue;
        }
        const ParFile& file = std::get<ParFile>(pulsar);
        std::vector<std::string> effects = RelativisticEffectsOf(file);
        if (effects.size() >= 2)
            binaries.push_back({&block, file.catalogue->companion, std::move(effects), std::nullopt});
    }
    return binaries;
}

std::variant<std::string, ParFileError> CatalogueBinariesListing(const std::string& database)
{
    std::variant<CatalogueDatabase, ParFileError> read = ReadCatalogueDatabase(database);
    if (auto* error = std::get_if<ParFileError>(&read))
        return *error;
    const auto column = [](std::string text, std::size_t width) {
        text = text.empty() ? "-" : text;
        return text + std::string(text.size() < width ? width - text.size() : 1, ' ');
    };
    std::string listing;
    for (const CatalogueBinary& binary : CatalogueBinaries(std::get<CatalogueDatabase>(read))) {
        std::string line = column(binary.block->psrj, 14) + column(binary.block->psrb, 12);
        if (binary.refusal) {
            line += "not read: line " + std::to_string(binary.refusal->line) + ": " + binary.refusal->reason;
        } else {
            line += column(binary.companion, 10);
            for (std::size_t i = 0; i < binary.effects.size(); ++i)
                line += (i ? " " : "") + binary.effects[i];
        }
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
    return ReadCatalogueBlock(*block, catalogue.file, catalogue.references);
}
