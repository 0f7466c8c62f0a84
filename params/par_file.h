#pragma once

#include "params/binary_system.h"

#include <cstddef>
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

struct ParFile {
    BinarySystem system;
    // English, for the report: values derived from others (SINI from KIN,
    // ECC from EPS1 and EPS2, ...), units rescaled, the time scale, lines
    // left out as placeholders.
    std::vector<std::string> notes;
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

// How messages name standard input.
inline constexpr const char* StandardInputName = "standard input";

// The same for text already in memory; fileName is only for the messages.
std::variant<ParFile, ParFileError> ParseParText(std::string_view text, const std::string& fileName);

// "FILE:LINE: reason", or "FILE: reason" for a fault of the whole file.
std::string Describe(const ParFileError& error);
