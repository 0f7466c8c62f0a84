#pragma once

#include "params/astrometry_reader.h"
#include "params/par_file.h"
#include "params/par_line.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The reading of a timing file's lines, one at a time, into a BinarySystem;
// ParseParText splits the text and hands each line here.

namespace par_reading {

// One line of a parameter the diagram uses, as read.
struct ParameterLine {
    Measurement measurement;
    int line = 0;
    std::string key;          // as the file spells it, for messages
    bool sineFromKin = false; // "SINI KIN": the T2 model's link to KIN
};

class Reader {
public:
    explicit Reader(std::string fileName) : fileName_(std::move(fileName)) {}

    // Takes one line, without its newline; a fault stops the reading.
    std::optional<ParFileError> readLine(std::string_view text, int line);
    // After the last line: the system, or what the file lacks.
    std::variant<ParFile, ParFileError> finish();

private:
    ParFileError fault(int line, std::string reason) const { return {fileName_, line, std::move(reason)}; }
    std::optional<ParameterLine>& operator[](ParameterId id) { return parameters_[static_cast<std::size_t>(id)]; }
    std::optional<ParFileError> readParameter(ParameterId id, const ParLineFields& fields, int line);
    std::optional<ParFileError> readEpoch(const ParLineFields& fields, int line, std::optional<long double>& epoch);
    // The value and uncertainty of a line, read into read.measurement.
    std::optional<ParFileError> readNumbers(const ParLineFields& fields, int line, ParameterLine& read) const;
    // Lines that are not parameters of the diagram but give one: FB0, FB1
    // and MASS_Q; null for any other key.
    std::optional<ParameterLine>* otherLine(std::string_view key);
    std::optional<ParFileError> readOther(std::optional<ParameterLine>& slot, const ParLineFields& fields, int line);
    void deriveFromFrequency();
    void dropPlaceholders();
    std::optional<ParFileError> derive();
    std::optional<ParFileError> checkRanges();

    std::string fileName_;
    std::array<std::optional<ParameterLine>, ParameterCount> parameters_;
    std::string psr_, psrj_, binary_, units_;
    std::optional<long double> start_, finish_;
    std::optional<ParameterLine> orbitalFrequency_, orbitalFrequencyChange_, massRatio_;
    std::vector<std::string> notes_;
    AstrometryReader astrometry_;
};

// The lines of a timing file read one by one, without a look at what kind
// of text they are: ParseParText's work once it knows.
std::variant<ParFile, ParFileError> ReadTimingLines(std::string_view text, const std::string& fileName);

} // namespace par_reading
