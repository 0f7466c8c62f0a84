#pragma once

#include "params/binary_system.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Reading a timing-parameter (".par") file as TEMPO, TEMPO2 and PINT write
// it into the parameters the mass-mass diagram uses.

struct ParFileError {
    std::string file;
    int line = 0; // 1-based; 0 when the fault is not on one line
    std::string reason;
};

// What a block of the pulsar catalogue's database says beyond a timing
// file's lines.
struct CatalogueFacts {
    std::string bName;                    // PSRB, "B1913+16"; empty when the block has none
    std::string companion;                // BINCOMP: NS, He, CO, MS, ... as the block writes it
    std::optional<Measurement> massRatio; // MASS_Q, m_P / m_C, from the companion's spectrum or orbit
    // The codes of the papers behind the values the diagram reads (the
    // timing parameters, the astrometry, MASS_Q), in order of first use.
    std::vector<std::string> references;
    // Those papers cited ("Kramer et al. 2006, Science 314, 97; ..."), where
    // the catalogue's reference list was at hand; empty otherwise.
    std::string papers;
};

struct ParFile {
    BinarySystem system;
    // English, for the report: values derived from others (SINI from KIN,
    // ECC from EPS1 and EPS2, ...), units rescaled, the time scale, lines
    // left out as placeholders.
    std::vector<std::string> notes;
    // Set when the text was in the catalogue's format.
    std::optional<CatalogueFacts> catalogue;
};

// Files past this size are refused: no timing file comes near it, and a
// reader fed a device or a pipe by mistake must stop.
inline constexpr std::size_t ParFileMaxBytes = 8u << 20;

// Reads at most maxBytes + 1 bytes of the file, so a huge file, a FIFO or
// /dev/zero is refused without being read whole. Errors name the file and,
// where they have one, the line.
std::variant<ParFile, ParFileError> ReadParFile(const std::string& path, std::size_t maxBytes = ParFileMaxBytes);

// The timing file a user names, as orbelin-chart --par and the window take
// it: "-" is standard input, read whatever it is (and refused as "standard
// input" when it is closed); any other name must be a regular file. A named
// pipe, a directory or a device is refused before anything waits on it: a
// pipe with no writer would hang the program.
std::variant<ParFile, ParFileError> ReadNamedParFile(const std::string& name, std::size_t maxBytes = ParFileMaxBytes);

// The bytes of a file named as ReadNamedParFile takes it, within the limit;
// what is the kind of file the limit is for, as the refusal says it ("a
// timing-parameter file").
std::variant<std::string, ParFileError> ReadNamedText(const std::string& name, std::size_t maxBytes, const char* what);

// How messages name standard input.
inline constexpr const char* StandardInputName = "standard input";

// The same for text already in memory; fileName is only for the messages.
// Text in the pulsar catalogue's format is read as such (catalogue_format.h).
std::variant<ParFile, ParFileError> ParseParText(std::string_view text, const std::string& fileName);

// "FILE:LINE: reason", or "FILE: reason" for a fault of the whole file.
std::string Describe(const ParFileError& error);
