#pragma once

#include <string>
#include <sys/types.h>

// Where an output path leads, decided before anything is written.
struct OutputPlace {
    enum Kind {
        RegularFile,    // an existing regular file or a new one: replaced
        Stream,         // an existing FIFO, terminal or other device: written into
        StandardOutput, // "-", or a path to standard output's own file
        Unreachable,    // a loop of symbolic links, or a link too long to follow
        ForeignLink,    // a link the writer may not follow: another user's in a shared sticky folder
    } kind;
    std::string target; // the path with its symbolic links followed; the link refused, for ForeignLink
    int error = 0;      // errno, for Unreachable
};
OutputPlace PlaceOf(const std::string& path);

// What two outputs are compared by: device and inode where the file exists,
// else the path with links and folder resolved.
struct OutputIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::string path; // empty where the file exists
    bool operator==(const OutputIdentity&) const = default;
};
OutputIdentity IdentityOf(const std::string& path);

// The folder of a path ("." for a bare name, "/" for the root's files).
std::string FolderOf(const std::string& path);

// A name for a hidden temporary file in folder: ".orbelin-" and six random
// letters or digits, the same short length whatever the output's own name,
// so that a name at the file system's limit still has a temporary beside it.
std::string HiddenNameIn(const std::string& folder);
