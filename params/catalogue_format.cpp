#include "params/catalogue_format.h"

#include "params/par_line.h"
#include "params/par_reader.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The next word of the line from i on, i moved past it; empty at the end.
std::string_view nextWord(std::string_view line, std::size_t& i)
{
    while (i < line.size() && isBlank(line[i]))
        ++i;
    const std::size_t start = i;
    while (i < line.size() && !isBlank(line[i]))
        ++i;
    return line.substr(start, i - start);
}

std::vector<std::string_view> tokensOf(std::string_view line)
{
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    for (std::string_view word = nextWord(line, i); !word.empty(); word = nextWord(line, i))
        tokens.push_back(word);
    return tokens;
}

// The line's first words, as many as fit (tokensOf without the list); how many.
template <std::size_t N>
std::size_t firstTokens(std::string_view line, std::string_view (&tokens)[N])
{
    std::size_t count = 0, i = 0;
    for (std::string_view word; count < N && !(word = nextWord(line, i)).empty();)
        tokens[count++] = word;
    return count;
}

// Calls take(line, number) for each line of text, without its line break:
// "\n", "\r\n", or a lone "\r", as the timing files' reader splits them.
// The line is a view into text.
template <typename Take>
void forEachLine(std::string_view text, int firstLine, Take take)
{
    int number = firstLine;
    while (!text.empty()) {
        const auto [length, lineBreak] = FrontLine(text);
        take(text.substr(0, length), number++);
        text.remove_prefix(length + lineBreak);
    }
}

// Digits with at most one decimal point: the catalogue's errors.
bool isPlainDecimal(std::string_view token)
{
    bool digit = false, point = false;
    for (char c : token) {
        if (c == '.' && !point)
            point = true;
        else if (isDigit(c))
            digit = true;
        else
            return false;
    }
    return digit;
}

// The catalogue's reference codes are lower-case words with digits and
// "+": "wh16", "ksm+06", "aab+21a". No timing file has such a token after
// a value.
bool isReferenceCode(std::string_view token)
{
    if (token.empty() || !(token.front() >= 'a' && token.front() <= 'z'))
        return false;
    return std::all_of(token.begin(), token.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '+' || c == '_';
    });
}

// One line of a block: "KEY value [error] [reference]", and the value
// "He[afw+13]" of BINCOMP with its reference in brackets.
struct CatalogueLine {
    std::string_view key, value, error, reference;
};

std::optional<CatalogueLine> splitLine(std::string_view text)
{
    const std::vector<std::string_view> tokens = tokensOf(text);
    if (tokens.empty() || tokens.front().front() == '#' || tokens.front().front() == '@')
        return std::nullopt;
    CatalogueLine line{tokens[0], tokens.size() > 1 ? tokens[1] : std::string_view(), {}, {}};
    if (const std::size_t bracket = line.value.find('['); bracket != std::string_view::npos && line.value.ends_with(']')) {
        line.reference = line.value.substr(bracket + 1, line.value.size() - bracket - 2);
        line.value = line.value.substr(0, bracket);
    }
    std::size_t next = 2;
    if (tokens.size() > next && isPlainDecimal(tokens[next]))
        line.error = tokens[next++];
    if (tokens.size() > next)
        line.reference = tokens[next];
    return line;
}

bool isKey(std::string_view key, std::initializer_list<const char*> keys)
{
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return SameKey(key, k); });
}

// The lines of position, motion and distance, for the kinematic terms of PBDOT.
const std::initializer_list<const char*> AstrometricKeys = {"RAJ", "DECJ", "ELONG", "ELAT", "PMRA", "PMDEC",
                                                            "PMELONG", "PMELAT", "PX", "DIST_A"};

// "PSR J0737-3039A", "j0737\u22123039a" and "J0737-3039A" are one name.
std::string bareName(std::string_view name)
{
    constexpr std::string_view minusSign = "\xE2\x88\x92";
    std::string bare;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (name.substr(i).starts_with(minusSign)) {
            bare += '-';
            i += minusSign.size() - 1;
        } else {
            bare += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    const auto trim = [&] {
        while (!bare.empty() && isBlank(bare.front()))
            bare.erase(0, 1);
        while (!bare.empty() && isBlank(bare.back()))
            bare.pop_back();
    };
    trim();
    if (bare.starts_with("PSR"))
        bare.erase(0, 3);
    trim();
    return bare;
}

// The citation after "CODE:" at the front of an entry of the reference list.
std::string_view citationAfterCode(std::string_view entry, const std::string& code)
{
    const std::size_t colon = entry.find(code + ":");
    if (colon == std::string_view::npos)
        return {};
    return entry.substr(colon + code.size() + 1);
}

// A reference column may hold several codes ("cgm+07,gkj+13").
void addReferences(std::vector<std::string>& references, std::string_view codes)
{
    while (!codes.empty()) {
        const std::size_t comma = std::min(codes.find(','), codes.size());
        const std::string_view code = codes.substr(0, comma);
        if (isReferenceCode(code) && std::find(references.begin(), references.end(), code) == references.end())
            references.emplace_back(code);
        codes.remove_prefix(std::min(comma + 1, codes.size()));
    }
}

std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : ", ") + word;
    return text;
}

} // namespace

std::optional<std::string> LastDigitUncertainty(std::string_view value, std::string_view error)
{
    if (!isPlainDecimal(error))
        return std::nullopt;
    if (!value.empty() && (value.front() == '+' || value.front() == '-'))
        value.remove_prefix(1);
    // Of "19:15:27.99942" the seconds carry the last digit.
    if (const std::size_t colon = value.rfind(':'); colon != std::string_view::npos)
        value.remove_prefix(colon + 1);
    const std::size_t e = value.find_first_of("EeDd");
    const std::string_view mantissa = value.substr(0, e);
    std::string exponent;
    if (e != std::string_view::npos) {
        exponent = 'E';
        exponent.append(value.substr(e + 1));
    }
    if (!isPlainDecimal(mantissa))
        return std::nullopt;
    const std::size_t point = mantissa.find('.');
    std::size_t decimals = point == std::string_view::npos ? 0 : mantissa.size() - point - 1;

    std::string digits;
    for (char c : error)
        if (c != '.')
            digits += c;
    if (const std::size_t errorPoint = error.find('.'); errorPoint != std::string_view::npos)
        decimals += error.size() - errorPoint - 1;
    const std::size_t leading = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    const std::string significant = digits.substr(leading);
    if (decimals == 0)
        return significant + exponent;
    const std::string padded =
        std::string(significant.size() <= decimals ? decimals + 1 - significant.size() : 0, '0') + significant;
    const std::size_t units = padded.size() - decimals;
    return padded.substr(0, units) + '.' + padded.substr(units) + exponent;
}

bool IsCatalogueText(std::string_view text)
{
    // One word after a value may be a timing file's bad uncertainty ("PB 0.5
    // 1 abc"), which its reader refuses as such; a name line with a code, or
    // two value lines with one, are the catalogue's.
    bool catalogue = false;
    int codedValues = 0;
    forEachLine(text, 1, [&](std::string_view line, int) {
        if (catalogue)
            return;
        if (line.starts_with('@')) {
            catalogue = true;
            return;
        }
        // Every key looked at begins with a letter: comments end here, before
        // their words are gathered.
        const std::size_t start = std::size_t(std::find_if_not(line.begin(), line.end(), isBlank) - line.begin());
        const char first = start == line.size() ? '\0' : key_case::upper(line[start]);
        if (first < 'A' || first > 'Z')
            return;
        const std::size_t keyEnd = std::size_t(std::find_if(line.begin() + start, line.end(), isBlank) - line.begin());
        const std::string_view key = line.substr(start, keyEnd - start);
        // MASS_Q alone tells nothing: a timing file may give it too.
        if (isKey(key, {"PSRB", "BINCOMP"})) {
            catalogue = true;
            return;
        }
        // A reference code begins with a lower-case letter: a line with none
        // after its key (a timing file's every value line, as a rule) has
        // none, and its words are not gathered.
        if (std::none_of(line.begin() + keyEnd, line.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            return;
        // The first four words are all that is looked at, gathered where
        // they lie rather than into a list of every word.
        std::string_view tokens[4];
        const std::size_t count = firstTokens(line, tokens);
        const bool name = isKey(key, {"PSRJ", "PSR"});
        std::size_t next = 2;
        if (!name && count > next && isPlainDecimal(tokens[next]))
            ++next;
        // A timing file's lines end before a code: the key is looked up only
        // where one follows, which few lines of either format have.
        if (!(count > next && isReferenceCode(tokens[next])))
            return;
        // Timing files have free-form lines (JUMP -fe guppi ...); only the
        // lines of names and of the diagram's values are looked at.
        if (!name && !FindParameter(key) && !isKey(key, {"BINARY", "RAJ", "DECJ", "PMRA", "PMDEC", "PX"}))
            return;
        catalogue = name || ++codedValues >= 2;
    });
    return catalogue;
}

std::vector<CatalogueBlock> SplitCatalogue(std::string_view text)
{
    std::vector<CatalogueBlock> blocks;
    CatalogueBlock current;
    std::size_t blockStart = 0;
    const auto close = [&](std::size_t end) {
        current.text = text.substr(blockStart, end - blockStart);
        if (!current.psrj.empty() || !current.psrb.empty())
            blocks.push_back(current);
    };
    forEachLine(text, 1, [&](std::string_view line, int number) {
        const std::size_t lineStart = std::size_t(line.data() - text.data());
        if (line.starts_with('@')) {
            close(lineStart);
            current = CatalogueBlock{};
            // The next block starts past this line's break, whichever it is.
            std::size_t next = lineStart + line.size();
            if (next < text.size() && text[next] == '\r')
                ++next;
            if (next < text.size() && text[next] == '\n')
                ++next;
            blockStart = next;
            current.firstLine = number + 1;
            return;
        }
        const std::optional<CatalogueLine> fields = splitLine(line);
        if (fields && SameKey(fields->key, "PSRJ") && current.psrj.empty())
            current.psrj = std::string(fields->value);
        else if (fields && SameKey(fields->key, "PSRB") && current.psrb.empty())
            current.psrb = std::string(fields->value);
    });
    close(text.size());
    return blocks;
}

const CatalogueBlock* FindCatalogueBlock(const std::vector<CatalogueBlock>& blocks, std::string_view name)
{
    const std::string wanted = bareName(name);
    if (wanted.empty())
        return nullptr;
    for (const CatalogueBlock& block : blocks)
        if (bareName(block.psrj) == wanted || (!block.psrb.empty() && bareName(block.psrb) == wanted))
            return &block;
    return nullptr;
}

std::variant<ParFile, ParFileError> ReadCatalogueBlock(const CatalogueBlock& block, const std::string& fileName,
                                                       const std::map<std::string, std::string>& references)
{
    // Each line rewritten as a timing file's and handed to the timing reader
    // with its own number, so that its messages point at the block's lines.
    par_reading::Reader reader(fileName);
    CatalogueFacts facts;
    std::vector<std::string> notes;
    bool eps1 = false, eps2 = false, eccentricity = false;
    std::optional<ParFileError> fault;
    forEachLine(block.text, block.firstLine, [&](std::string_view text, int number) {
        const std::optional<CatalogueLine> line = splitLine(text);
        if (!line || fault)
            return;
        // The papers of the values the diagram reads; not those of the fluxes,
        // the surveys or the spin.
        if (FindParameter(line->key) || isKey(line->key, AstrometricKeys) || SameKey(line->key, "MASS_Q"))
            addReferences(facts.references, line->reference);
        const auto refuse = [&](std::string reason) { fault = ParFileError{fileName, number, std::move(reason)}; };
        std::optional<std::string> sigma;
        if (!line->error.empty() && !(sigma = LastDigitUncertainty(line->value, line->error)) && FindParameter(line->key))
            refuse(std::string(line->key) + ": the error " + std::string(line->error) + " does not fit the value "
                   + std::string(line->value));
        if (SameKey(line->key, "PSRB")) {
            facts.bName = line->value;
        } else if (SameKey(line->key, "BINCOMP")) {
            facts.companion = line->value;
        } else if (SameKey(line->key, "MASS_Q")) {
            const long double q = ParseParNumber(line->value).value_or(0);
            const long double s = sigma ? ParseParNumber(*sigma).value_or(0) : 0;
            if (!(q > 0))
                refuse("MASS_Q: cannot read \"" + std::string(line->value) + "\" as a mass ratio");
            else if (s > 0)
                facts.massRatio = Measurement{q, s};
            else
                notes.push_back("MASS_Q without an error measures nothing: left out.");
        } else {
            eps1 = eps1 || SameKey(line->key, "EPS1");
            eps2 = eps2 || SameKey(line->key, "EPS2");
            eccentricity = eccentricity || SameKey(line->key, "ECC") || SameKey(line->key, "E");
            std::string timing = std::string(line->key) + ' ' + std::string(line->value);
            // The fit flag keeps an uncertainty of 1 or 2 from being read as one.
            if (sigma)
                timing += " 1 " + *sigma;
            fault = reader.readLine(timing, number);
        }
    });
    if (fault)
        return *fault;
    if (eps1 && !eps2 && !eccentricity) {
        (void)reader.readLine("EPS2 0", 0);
        notes.push_back("The block gives EPS1 without EPS2: EPS2 is taken as 0, so the eccentricity is |EPS1|; of "
                        "the masses only the factors 1 - e^2 depend on it.");
    }

    std::variant<ParFile, ParFileError> read = reader.finish();
    if (auto* file = std::get_if<ParFile>(&read)) {
        file->notes.insert(file->notes.begin(),
                           "Read in the pulsar catalogue's format: each error counts units of its value's last quoted "
                           "digit and is read as that absolute uncertainty.");
        file->notes.insert(file->notes.end(), notes.begin(), notes.end());
        // The mass ratio as a timing file's MASS_Q gives it: what the solver
        // and the window read, wherever the file came from.
        if (facts.massRatio) {
            file->system.massRatio = facts.massRatio;
            file->notes.push_back("MASS_Q is the mass ratio m_P / m_C.");
        }
        if (!facts.references.empty())
            file->notes.push_back("The catalogue's references: " + joined(facts.references) + ".");
        facts.papers = CitedPapers(facts.references, references);
        file->catalogue = std::move(facts);
    }
    return read;
}

std::variant<ParFile, ParFileError> ReadCatalogueText(std::string_view text, const std::string& fileName)
{
    const std::vector<CatalogueBlock> blocks = SplitCatalogue(text);
    // A block pasted without its name line is still one pulsar's values.
    if (blocks.empty())
        return ReadCatalogueBlock(CatalogueBlock{text, 1, {}, {}}, fileName);
    if (blocks.size() > 1)
        return ParFileError{fileName, 0,
                            "a pulsar catalogue database of " + std::to_string(blocks.size())
                                + " pulsars, not one pulsar's file: open it as a catalogue database and choose one"};
    return ReadCatalogueBlock(blocks.front(), fileName);
}

namespace {

// White space runs made one space, the ends trimmed.
std::string squeezed(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (isBlank(c) || c == '\n') {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::vector<std::string> splitOn(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// "Weisberg, J. M., Nice, D. J. & Taylor, J. H., 2010. Timing ... B1913+16.
// ApJ, 722, 1030-1034." cited short; the text as it is where its shape is
// not that.
std::string shortCitation(const std::string& text)
{
    // The year closes the authors: ", 2010." (or "2010a.").
    std::size_t yearAt = std::string::npos;
    for (std::size_t i = 0; i + 7 <= text.size(); ++i)
        if (text.compare(i, 2, ", ") == 0 && isDigit(text[i + 2]) && isDigit(text[i + 3]) && isDigit(text[i + 4])
            && isDigit(text[i + 5]) && text.find('.', i + 6) <= i + 7) {
            yearAt = i;
            break;
        }
    if (yearAt == std::string::npos)
        return text;
    std::string authors = text.substr(0, yearAt);
    for (std::size_t amp; (amp = authors.find(" & ")) != std::string::npos;)
        authors.replace(amp, 3, ", ");
    const std::vector<std::string> tokens = splitOn(authors, ", ");
    std::vector<std::string> surnames;
    bool etAl = false;
    for (std::size_t i = 0; i < tokens.size(); i += 2) {
        if (tokens[i].starts_with("et al"))
            etAl = true;
        else
            surnames.push_back(tokens[i]);
    }
    if (surnames.empty())
        return text;
    std::string who = surnames.front();
    if (etAl || surnames.size() > 3) {
        who += " et al.";
    } else {
        for (std::size_t i = 1; i < surnames.size(); ++i)
            who += (i + 1 == surnames.size() ? " & " : ", ") + surnames[i];
    }
    const std::size_t yearEnd = text.find('.', yearAt + 2);
    std::string cited = who + ' ' + text.substr(yearAt + 2, yearEnd - yearAt - 2);
    // The journal is the last sentence: "ApJ, 722, 1030-1034".
    std::string rest = text.substr(yearEnd + 1);
    while (!rest.empty() && (rest.back() == '.' || rest.back() == ' '))
        rest.pop_back();
    const std::size_t sentence = rest.rfind(". ");
    const std::vector<std::string> journal =
        splitOn(sentence == std::string::npos ? std::string() : rest.substr(sentence + 2), ", ");
    if (journal.size() == 3 && !journal[1].empty() && isDigit(journal[1].front())) {
        // The volume without its issue, "862(2)"; the first page of a range.
        const std::string volume = journal[1].substr(0, journal[1].find('('));
        const std::string firstPage = journal[2].substr(0, journal[2].find('-'));
        cited += ", " + journal[0] + ' ' + volume + (firstPage.empty() ? "" : ", " + firstPage);
    }
    return cited;
}

// The reference list beside the database, as text; empty when there is none.
std::string referenceListBeside(const std::string& database)
{
    const std::size_t slash = database.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : database.substr(0, slash);
    std::error_code error;
    std::vector<std::string> candidates{folder + "/psrcat_ref"};
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.path().filename().string().starts_with("psrcat_ref"))
            candidates.push_back(item.path().string());
    for (const std::string& candidate : candidates) {
        std::variant<std::string, ParFileError> read = ReadNamedText(candidate, CatalogueDatabaseMaxBytes, "a reference list");
        if (auto* text = std::get_if<std::string>(&read))
            return std::move(*text);
    }
    return {};
}

} // namespace

std::map<std::string, std::string> ParseCatalogueReferences(std::string_view text)
{
    std::map<std::string, std::string> references;
    for (std::size_t at = text.find("***"); at != std::string_view::npos;) {
        const std::size_t next = text.find("***", at + 3);
        std::string_view entry = text.substr(at + 3, (next == std::string_view::npos ? text.size() : next) - at - 3);
        at = next;
        const std::size_t codeEnd = std::min(entry.find_first_of(" \t\n"), entry.size());
        const std::string code(entry.substr(0, codeEnd));
        entry.remove_prefix(codeEnd);
        // The code again, with its colon, opens the citation.
        const std::string_view body = citationAfterCode(entry, code);
        if (!code.empty() && !body.empty())
            references[code] = shortCitation(squeezed(body));
    }
    return references;
}

std::string CitedPapers(const std::vector<std::string>& codes, const std::map<std::string, std::string>& references)
{
    std::string papers;
    for (const std::string& code : codes)
        if (const auto found = references.find(code); found != references.end())
            papers += (papers.empty() ? "" : "; ") + found->second;
    return papers;
}

std::variant<CatalogueDatabase, ParFileError> ReadCatalogueDatabase(const std::string& name)
{
    std::variant<std::string, ParFileError> read =
        ReadNamedText(name, CatalogueDatabaseMaxBytes, "a pulsar catalogue database");
    if (auto* error = std::get_if<ParFileError>(&read))
        return *error;
    CatalogueDatabase database;
    database.file = name == "-" ? StandardInputName : name;
    database.text = std::make_shared<const std::string>(std::get<std::string>(std::move(read)));
    if (database.text->find('\0') != std::string::npos || !IsCatalogueText(*database.text))
        return ParFileError{database.file, 0, "not in the pulsar catalogue's format"};
    database.blocks = SplitCatalogue(*database.text);
    if (database.blocks.empty())
        return ParFileError{database.file, 0, "in the pulsar catalogue's format, but no block names a pulsar"};
    if (name != "-")
        database.references = ParseCatalogueReferences(referenceListBeside(name));
    return database;
}
