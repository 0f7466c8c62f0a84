#pragma once

#include "assets/language.h"
#include "params/binary_system.h"
#include "params/par_file.h"

#include <QString>

#include <optional>
#include <span>
#include <variant>
#include <vector>

// The catalogue of famous binary pulsars built into both programs: each
// entry a timing file of examples/ written from one paper, with its story.
// The metadata lives in examples/catalogue.json beside the files.

// A text in the program's two languages.
struct BilingualText {
    QString german;
    QString english;
    const QString& In(Language language) const { return language == Language::English ? english : german; }
};

// A measurement from other observations than the timing file's, and what
// it comes from ("the orbit of the second pulsar").
struct OutsideMeasurement {
    Measurement measurement;
    BilingualText origin;
};

// The masses the entry's paper states (its abstract, where it gives them),
// for comparison with ours; English remarks say where they differ and why.
struct PaperMasses {
    std::optional<Measurement> pulsar, companion, total; // solar masses
    bool checked = false; // false: the paper's masses were not checked against ours
    QString remark;
};

struct CatalogueEntry {
    QString name;           // "J0737-3039A", as --example takes it
    QString resource;       // ":/examples/J0737-3039A.par"
    bool inExamplesMenu = false;
    BilingualText title;    // "PSR J0737-3039A (Double Pulsar)"
    BilingualText line;     // one sentence for lists
    BilingualText story;    // why it is famous
    BilingualText kind;     // "double neutron star", "white-dwarf companion", ...
    QString source;         // the paper: authors, year, journal
    PaperMasses paperMasses;
    // m_P / m_C from observations the timing file of one pulsar cannot hold:
    // the second pulsar's orbit, the white dwarf's spectrum.
    std::optional<OutsideMeasurement> massRatio;
    // The year of the paper the values come from; 0 where none is given.
    int year = 0;
    // The same pulsar as successive papers timed it, oldest first, this
    // entry's own values among them: each an entry of its own, with the
    // paper's timing file, source, year and masses and the rest as here.
    // Empty for an entry of one paper.
    std::vector<CatalogueEntry> epochs;
};

// The epoch of that year among the entry's, or null.
const CatalogueEntry* EpochOf(const CatalogueEntry& entry, int year);

// Every entry, in the metadata file's order. Read once from the resources;
// a metadata file that does not read is a fault of the build, reported as
// an empty catalogue rather than a crash.
std::span<const CatalogueEntry> Catalogue();

// The entry of that name ("B1913+16", "PSR B1913+16", any letter case), or null.
const CatalogueEntry* FindCatalogueEntry(const QString& name);

// The entry's timing file, read as a file on disk would be.
std::variant<ParFile, ParFileError> ReadCatalogueEntry(const CatalogueEntry& entry);

// The catalogue from the text of a metadata file; entries without a name,
// a file or a source are left out, as is everything when the text is not
// such a file. Apart from Catalogue() for the tests.
std::vector<CatalogueEntry> ParseCatalogue(const QByteArray& json, const QString& resourceFolder);
