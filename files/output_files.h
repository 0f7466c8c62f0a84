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

// Why an output could not be written, for a message in the caller's words.
struct OutputFailure {
    enum Cause {
        Writing,         // the output itself (or its temporary) could not be written
        CreatingBeside,  // an existing file's folder takes no new file to replace it with
        KeepingOld,      // the old file could not be kept to restore it on failure
        OwnedByAnother,  // another user's file in a folder with the sticky bit
    } cause;
    std::string path;   // as the user gave it; "-" for standard output
    std::string folder; // the folder of the file replaced
    int error = 0;      // errno
};

// The failure in orbelin-chart's words: the path, then the reason.
std::string MessageOf(const OutputFailure& failure);

// Writes all outputs as one transaction, or reports why it cannot:
// - a regular file (or a new one) is replaced atomically: the contents go to
//   a hidden temporary file beside it, the old file is kept (as a hard link,
//   or a copy where links are not possible), and only once every output is
//   written are the new files renamed into place. If any rename fails every
//   old file is put back. Files whose folder forbids replacing them (another
//   user's file in a sticky folder) are refused before anything is written.
//   Replacing gives the file a new inode: its mode is kept, but other hard
//   links to it keep the old contents and the owner and group become the
//   writer's;
// - a symbolic link is written through, to the file it names, which is
//   created if it does not exist yet (as the shell's redirection does); a
//   loop of links is refused;
// - anything else that exists (a FIFO, a character device such as a
//   terminal), "-", and any path that opens standard output's own file
//   (/dev/stdout, /dev/fd/1) is written directly. These cannot be rolled
//   back, so they are written while the new files still wait beside the old
//   ones: when a stream fails, no file is replaced.
// Nothing on success.
std::optional<OutputFailure> WriteOutputs(const std::vector<OutputFile>& outputs);

// Whether two output paths lead to the same file or stream: by device and
// inode where the file exists ("-" is standard output's file), and by the
// path with its links and folder resolved where it does not yet.
bool SameOutput(const std::string& a, const std::string& b);

// Whether writing the output would replace the regular file `input` names
// ("-" for standard input) as it is read: by device and inode.
bool OutputReplacesInput(const std::string& output, const std::string& input);
