#pragma once

#include <optional>
#include <string>
#include <vector>

// One output of a run: the bytes to write and where. The path is the bytes
// the user gave; "-" means standard output.
struct OutputFile {
    std::string path;
    std::string contents;
};

// Writes all outputs as one transaction, or reports why it cannot:
// - a regular file (or a new one) is replaced atomically: the contents go to
//   a temporary file beside it, which is renamed over it only once every
//   output has been written, so a failure replaces no file at all;
// - anything else that exists (a FIFO, a character device such as a
//   terminal) is written directly and never replaced by a regular file;
// - "-" is standard output.
// Returns the error message, naming the path, or nothing on success.
std::optional<std::string> WriteOutputs(const std::vector<OutputFile>& outputs);

// Whether two output paths name the same file ("-" names standard output).
bool SameOutput(const std::string& a, const std::string& b);
