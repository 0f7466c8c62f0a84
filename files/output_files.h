#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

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
        ForeignLink,     // a symbolic link another user planted in a shared sticky folder
        ReadOnly,        // a file whose mode lets the writer not write it
        NotAFile,        // a FIFO or a device, where only regular files are written
    } cause = Writing;
    std::string path;   // as the user gave it; "-" for standard output
    std::string folder; // the folder of the file replaced, or of the link refused
    int error = 0;      // errno
    std::string target; // the link refused (ForeignLink), the file it leads to (ReadOnly)
    mode_t mode = 0;    // the file's type and mode (ReadOnly, NotAFile)
    bool standardOutput = false; // the stream that failed is standard output
};

// How a writer wants its outputs treated.
struct WritePolicy {
    // FIFOs, devices and standard output are written into; without, they
    // are refused before anything is opened (the window, which must never
    // wait for a FIFO's reader).
    bool streams = true;
    // A read-only file is replaced all the same (the window asks first).
    bool replaceReadOnly = false;
    // For tests: called once the new files wait beside the old ones, just
    // before they are renamed into place.
    std::function<void()> besideTheOld;
};

// The failure in orbelin-chart's words: the path, then the reason.
std::string MessageOf(const OutputFailure& failure);

// A mode's permission bits as four octal digits ("0444").
std::string OctalMode(mode_t mode);

// Writes all outputs as one transaction, or reports why it cannot:
// - a regular file (or a new one) is replaced atomically: the contents go to
//   a hidden temporary file beside it, the old file is kept (as a hard link,
//   or a copy where links are not possible), and only once every output is
//   written are the new files renamed into place. If any rename fails every
//   old file is put back. Files whose folder forbids replacing them (another
//   user's file in a sticky folder) are refused before anything is written,
//   and so are files the writer's mode bits forbid it to write (0444), as the
//   shell's ">" refuses them; root is held to the bits too, though the
//   kernel would let it write (unless the policy says to replace them).
//   Replacing gives the file a new inode: its mode is kept, but other hard
//   links to it keep the old contents and the owner and group become the
//   writer's;
// - a symbolic link is written through, to the file it names, which is
//   created if it does not exist yet (as the shell's redirection does); a
//   loop of links is refused, and so is a link in a folder that is sticky
//   and writable by all, unless the writer or the folder's owner made it
//   (the rule of the kernel's fs.protected_symlinks);
// - anything else that exists (a FIFO, a character device such as a
//   terminal), "-", and any path that opens standard output's own file
//   (/dev/stdout, /dev/fd/1) is written directly. These cannot be rolled
//   back, so they are written while the new files still wait beside the old
//   ones: when a stream fails, no file is replaced.
// Nothing on success.
std::optional<OutputFailure> WriteOutputs(const std::vector<OutputFile>& outputs, const WritePolicy& policy = {});

// What writing `path` would meet, found without opening or writing
// anything, so that a window can ask before it writes: the refusal
// WriteOutputs would give before it writes, and the file that would be
// replaced (links followed; empty where there is none yet).
struct OutputPreview {
    std::optional<OutputFailure> refusal;
    std::string replaced;
};
OutputPreview PreviewOutput(const std::string& path, const WritePolicy& policy = {});

// Whether two output paths lead to the same file or stream: by device and
// inode where the file exists ("-" is standard output's file), and by the
// path with its links and folder resolved where it does not yet.
bool SameOutput(const std::string& a, const std::string& b);

// Whether writing the output would replace the regular file `input` names
// ("-" for standard input) as it is read: by device and inode.
bool OutputReplacesInput(const std::string& output, const std::string& input);
