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
//   a hidden temporary file beside it, and only once every such file is
//   written are they renamed into place. Each old file is kept (as a hard
//   link, or a copy where links are not possible) until all are in place, so
//   if any rename fails every old file is put back and no file is replaced.
//   Replacing gives the file a new inode: its mode is kept, but other hard
//   links to it keep the old contents and the owner becomes the writer;
// - a symbolic link is written through, to the file it names, which is
//   created if it does not exist yet (as the shell's redirection does); a
//   loop of links is refused;
// - anything else that exists (a FIFO, a character device such as a
//   terminal), "-", and any path that opens standard output's own file
//   (/dev/stdout, /dev/fd/1) is written directly. These cannot be rolled
//   back, so they are written last, after every file is in place.
// Returns the error message, naming the path, or nothing on success.
std::optional<std::string> WriteOutputs(const std::vector<OutputFile>& outputs);

// Whether two output paths lead to the same file or stream: by device and
// inode where the file exists ("-" is standard output's file), and by the
// path with its links and folder resolved where it does not yet.
bool SameOutput(const std::string& a, const std::string& b);
