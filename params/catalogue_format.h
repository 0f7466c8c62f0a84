#pragma once

#include "params/par_file.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The pulsar catalogue's database format, read as astronomers have it
// installed: blocks of "KEY value [error] [reference]" lines separated by
// lines starting with "@". The error counts units of the value's last quoted
// digit ("PB 0.10225156248 5" is 0.10225156248 +- 0.00000000005), so a block
// read as a timing file would take 5 days for the period's uncertainty: each
// block is rewritten with absolute uncertainties before the timing-file
// reader sees it.

// The absolute uncertainty, as decimal text, of a value whose error counts
// units of its last quoted digit: ("0.0003856", "26") gives "0.0000026",
// ("-1.252E-12", "17") gives "0.017E-12", ("19:15:27.99942", "3") gives
// "0.00003". Nothing when the error is not a non-negative decimal.
std::optional<std::string> LastDigitUncertainty(std::string_view value, std::string_view error);

// Whether the text is in the catalogue's format rather than a timing file's:
// it has a block separator, one of the catalogue's own keys (PSRB, BINCOMP,
// MASS_Q), a name line with a reference code ("PSRJ J0453+1559 dsm+13"), or
// two lines of the diagram's values that end in one ("PB 4.072468649 4 msf+15").
bool IsCatalogueText(std::string_view text);

// One pulsar's block of a catalogue text.
struct CatalogueBlock {
    std::string_view text;
    int firstLine = 1; // of the block within the whole text, for messages
    std::string psrj, psrb;
};

// The blocks of a catalogue text that name a pulsar, in the text's order.
std::vector<CatalogueBlock> SplitCatalogue(std::string_view text);

// The block whose J or B name this is ("J1915+1606", "B1913+16", "PSR
// B1913+16", any letter case), or null.
const CatalogueBlock* FindCatalogueBlock(const std::vector<CatalogueBlock>& blocks, std::string_view name);

// A block read as a timing file with absolute uncertainties; its MASS_Q,
// BINCOMP, B name and reference codes go to the file's catalogue facts, and
// its papers too where references are given. Errors name the line within
// the whole text.
std::variant<ParFile, ParFileError> ReadCatalogueBlock(const CatalogueBlock& block, const std::string& fileName,
                                                       const std::map<std::string, std::string>& references = {});

// A catalogue text handed over as one pulsar's file: its one block read (a
// block without a name line as well), or refused when it holds several
// pulsars (the database itself).
std::variant<ParFile, ParFileError> ReadCatalogueText(std::string_view text, const std::string& fileName);

// The catalogue's reference list ("***ksm+06  ksm+06:  Kramer, M., ...,
// 2006. Title. Science,  314, 97-102."): each code with its paper cited
// short, as "Kramer et al. 2006, Science 314, 97" ("Weisberg, Nice & Taylor
// 2010, ApJ 722, 1030" for three authors or fewer).
std::map<std::string, std::string> ParseCatalogueReferences(std::string_view text);

// The block's papers cited from the list, "; " between them; codes the list
// lacks are left out.
std::string CitedPapers(const std::vector<std::string>& codes, const std::map<std::string, std::string>& references);

// The database a user names: its blocks are views of the text it keeps.
struct CatalogueDatabase {
    std::string file; // as messages name it
    std::shared_ptr<const std::string> text;
    std::vector<CatalogueBlock> blocks;
    // From the reference list beside the database (psrcat_ref, as the
    // catalogue installs it, or a psrcat_ref-VERSION), when there is one.
    std::map<std::string, std::string> references;
};

// The whole database is read (within this limit: the catalogue of all known
// pulsars is a few megabytes).
inline constexpr std::size_t CatalogueDatabaseMaxBytes = 64u << 20;

// The named file as a catalogue database, or why not: unreadable, or not in
// the catalogue's format.
std::variant<CatalogueDatabase, ParFileError> ReadCatalogueDatabase(const std::string& name);
