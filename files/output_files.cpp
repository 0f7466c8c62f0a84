#include "files/output_files.h"

#include "files/output_paths.h"
#include "files/run_temporaries.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

OutputFailure failure(const std::string& path, int error, OutputFailure::Cause cause = OutputFailure::Writing,
                      const std::string& folder = {})
{
    OutputFailure failed;
    failed.cause = cause;
    failed.path = path;
    failed.folder = folder;
    failed.error = error;
    return failed;
}

bool writeAll(int fd, const std::string& contents)
{
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes, syncs and closes fd; the errno of the first failure, or 0.
int finish(int fd, const std::string& contents, mode_t mode)
{
    int error = 0;
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, contents) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A hidden file beside target: the new contents, or the old file kept.
struct HiddenFile {
    std::string path;
    bool exists = false;
};

void remove(HiddenFile& file)
{
    if (!file.exists)
        return;
    ::unlink(file.path.c_str());
    ForgetTemporary(file.path);
    file.exists = false;
}

// A regular file to be replaced: its new contents wait in `fresh`, the old
// file (if any) is kept in `old` while the outputs go into place.
struct Replacement {
    const OutputFile* output;
    std::string target; // the path links lead to
    HiddenFile fresh;
    HiddenFile old;
    bool hadOld = false;
    mode_t mode = 0; // the old file's
    bool inPlace = false;
};

// Creates a hidden file with a short random name in target's folder and
// registers it for removal; `make(name)` creates it and returns an fd or -1.
template <class Make>
int createHidden(const std::string& target, HiddenFile& file, Make make)
{
    const std::string folder = FolderOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = HiddenNameIn(folder);
        // Registered first: an interrupt between creating and registering
        // would otherwise leave the file behind.
        if (!RegisterTemporary(name)) {
            errno = ENAMETOOLONG;
            return -1;
        }
        const int fd = make(name);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) {
                ForgetTemporary(name);
                return -1;
            }
            file = {std::move(name), true};
            return fd;
        }
        ForgetTemporary(name);
    }
    return -1;
}

bool inGroup(gid_t group)
{
    if (group == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    groups.resize(static_cast<std::size_t>(std::max(::getgroups(count, groups.data()), 0)));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Whether the file's mode bits let the writer write it, as the shell's ">"
// asks: the owner's, the group's or the others' write bit, whichever is the
// writer's. The writer could rename over a file it may not write, but the
// bits say its owner wants it kept. Root, whom the kernel lets write
// anything, is held to them too where no one may write (0444).
bool modeLetsWrite(const struct stat& file)
{
    const uid_t user = ::geteuid();
    if (user == 0)
        return (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    if (file.st_uid == user)
        return (file.st_mode & S_IWUSR) != 0;
    if (inGroup(file.st_gid))
        return (file.st_mode & S_IWGRP) != 0;
    return (file.st_mode & S_IWOTH) != 0;
}

// Refuses, before anything is written or linked, a file that cannot be
// replaced: in a folder with the sticky bit only the owner of a file or of
// the folder may rename over it or remove it, so a new file could not go in
// and the old one kept beside it could not be removed again. A read-only
// file is refused too, unless the policy says otherwise.
std::optional<OutputFailure> checkReplaceable(Replacement& r, const WritePolicy& policy)
{
    struct stat existing;
    r.hadOld = ::stat(r.target.c_str(), &existing) == 0;
    if (!r.hadOld)
        return std::nullopt;
    r.mode = existing.st_mode & 07777;
    const std::string folder = FolderOf(r.target);
    struct stat st;
    const uid_t user = ::geteuid();
    if (::stat(folder.c_str(), &st) == 0 && (st.st_mode & S_ISVTX) && user != 0 && existing.st_uid != user
        && st.st_uid != user)
        return failure(r.output->path, EPERM, OutputFailure::OwnedByAnother, folder);
    if (!policy.replaceReadOnly && !modeLetsWrite(existing)) {
        OutputFailure readOnly = failure(r.output->path, EACCES, OutputFailure::ReadOnly, folder);
        readOnly.target = r.target;
        readOnly.mode = existing.st_mode;
        return readOnly;
    }
    return std::nullopt;
}

std::optional<OutputFailure> writeFresh(Replacement& r)
{
    const mode_t mode = r.hadOld ? r.mode : newFileMode();
    const int fd = createHidden(r.target, r.fresh, [](const std::string& name) {
        return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    });
    // An existing file whose folder takes no new file (such as /proc's)
    // cannot be replaced, though it is there to be named.
    if (fd < 0 && r.hadOld)
        return failure(r.output->path, errno, OutputFailure::CreatingBeside, FolderOf(r.target));
    if (fd < 0)
        return failure(r.output->path, errno);
    if (const int error = finish(fd, r.output->contents, mode))
        return failure(r.output->path, error);
    return std::nullopt;
}

// Keeps the old file under a hidden name: a hard link where the file system
// allows one, else a copy.
std::optional<OutputFailure> keepOld(Replacement& r)
{
    if (!r.hadOld)
        return std::nullopt;
    const std::string& target = r.target;
    const int linked = createHidden(target, r.old, [&target](const std::string& name) {
        return ::link(target.c_str(), name.c_str()) == 0 ? 0 : -1;
    });
    if (linked == 0)
        return std::nullopt;

    std::string contents;
    struct stat st;
    // Non-blocking: should a FIFO have taken the file's place meanwhile,
    // it is refused rather than waited for.
    const int in = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    bool read = in >= 0 && ::fstat(in, &st) == 0 && S_ISREG(st.st_mode);
    if (in >= 0 && !read)
        errno = EINVAL;
    for (char buffer[65536]; read;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            read = n == 0;
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    const int readError = errno;
    if (in >= 0)
        ::close(in);
    if (!read)
        return failure(r.output->path, readError, OutputFailure::KeepingOld);
    const int out = createHidden(target, r.old, [](const std::string& name) {
        return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    });
    const int error = out < 0 ? errno : finish(out, contents, st.st_mode & 07777);
    if (error != 0)
        return failure(r.output->path, error, OutputFailure::KeepingOld);
    return std::nullopt;
}

// Puts back every file already replaced, newest first.
void rollBack(std::vector<Replacement>& replacements)
{
    for (auto r = replacements.rbegin(); r != replacements.rend(); ++r) {
        if (!r->inPlace)
            continue;
        if (r->hadOld) {
            if (::rename(r->old.path.c_str(), r->target.c_str()) == 0) {
                ForgetTemporary(r->old.path);
                r->old.exists = false;
            }
        } else {
            ::unlink(r->target.c_str());
        }
        r->inPlace = false;
    }
}

void removeHidden(std::vector<Replacement>& replacements)
{
    for (Replacement& r : replacements) {
        remove(r.fresh);
        remove(r.old);
    }
}

// Moves every new file into place, or none. A signal that comes meanwhile
// waits, and then finds the outputs either all written or all as they were.
std::optional<OutputFailure> commit(std::vector<Replacement>& replacements, const WritePolicy& policy)
{
    if (policy.besideTheOld)
        policy.besideTheOld();
    const InterruptsDeferred wait;
    for (Replacement& r : replacements) {
        if (::rename(r.fresh.path.c_str(), r.target.c_str()) != 0) {
            const int error = errno;
            rollBack(replacements);
            removeHidden(replacements);
            return failure(r.output->path, error);
        }
        ForgetTemporary(r.fresh.path);
        r.fresh.exists = false;
        r.inPlace = true;
    }
    MarkOutputsWritten();
    removeHidden(replacements);
    return std::nullopt;
}

std::optional<OutputFailure> writeDirectly(const OutputFile& output, const OutputPlace& place)
{
    if (place.kind == OutputPlace::StandardOutput) {
        if (writeAll(STDOUT_FILENO, output.contents))
            return std::nullopt;
        OutputFailure failed = failure(output.path, errno);
        failed.standardOutput = true;
        return failed;
    }
    const int fd = ::open(place.target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return failure(output.path, errno);
    const bool written = writeAll(fd, output.contents);
    const int error = errno;
    if (::close(fd) != 0 && written)
        return failure(output.path, errno);
    return written ? std::nullopt : std::optional(failure(output.path, error));
}

// The outputs sorted into files to replace and streams to write, each
// checked as far as it can be without opening it.
struct Plan {
    std::vector<Replacement> replacements;
    std::vector<std::pair<const OutputFile*, OutputPlace>> direct;
};

std::optional<OutputFailure> refusedStream(const OutputFile& output, const OutputPlace& place)
{
    struct stat st;
    if (place.kind == OutputPlace::StandardOutput || ::stat(place.target.c_str(), &st) != 0)
        return failure(output.path, EINVAL, OutputFailure::NotAFile);
    if (S_ISDIR(st.st_mode))
        return failure(output.path, EISDIR);
    OutputFailure refused = failure(output.path, EINVAL, OutputFailure::NotAFile);
    refused.mode = st.st_mode;
    return refused;
}

std::optional<OutputFailure> plan(const std::vector<OutputFile>& outputs, const WritePolicy& policy, Plan& into)
{
    for (const OutputFile& output : outputs) {
        const OutputPlace place = PlaceOf(output.path);
        if (place.kind == OutputPlace::Unreachable)
            return failure(output.path, place.error);
        if (place.kind == OutputPlace::ForeignLink) {
            OutputFailure refused = failure(output.path, place.error, OutputFailure::ForeignLink, FolderOf(place.target));
            refused.target = place.target;
            return refused;
        }
        if (place.kind == OutputPlace::RegularFile)
            into.replacements.push_back({&output, place.target, {}, {}});
        else if (!policy.streams)
            return refusedStream(output, place);
        else
            into.direct.emplace_back(&output, place);
    }
    for (Replacement& r : into.replacements)
        if (auto error = checkReplaceable(r, policy))
            return error;
    return std::nullopt;
}

} // namespace

std::optional<OutputFailure> WriteOutputs(const std::vector<OutputFile>& outputs, const WritePolicy& policy)
{
    Plan planned;
    if (auto refused = plan(outputs, policy, planned))
        return refused;
    std::vector<Replacement>& replacements = planned.replacements;
    // The old files are kept before any stream is written, so that nothing
    // can fail between the streams and the renames but the renames.
    for (Replacement& r : replacements) {
        std::optional<OutputFailure> error = writeFresh(r);
        if (!error)
            error = keepOld(r);
        if (error) {
            removeHidden(replacements);
            return error;
        }
    }
    for (const auto& [output, place] : planned.direct) {
        if (auto error = writeDirectly(*output, place)) {
            removeHidden(replacements);
            return error;
        }
    }
    return commit(replacements, policy);
}

OutputPreview PreviewOutput(const std::string& path, const WritePolicy& policy)
{
    const std::vector<OutputFile> output{{path, {}}};
    Plan planned;
    OutputPreview preview{plan(output, policy, planned), {}};
    // A read-only file is still the file that would be replaced.
    if (planned.replacements.size() == 1 && planned.replacements[0].hadOld)
        preview.replaced = planned.replacements[0].target;
    return preview;
}

std::string OctalMode(mode_t mode)
{
    std::string digits(4, '0');
    for (int i = 3; i >= 0; --i, mode >>= 3)
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + (mode & 7));
    return digits;
}

std::string MessageOf(const OutputFailure& failure)
{
    const std::string path = failure.path == "-" ? "standard output" : failure.path;
    const std::string reason = std::strerror(failure.error);
    switch (failure.cause) {
    case OutputFailure::Writing:
        // A descriptor 1 the shell closed (>&-) is held open on nothing
        // writable, so that no file the run opens can take its number.
        if (failure.standardOutput && failure.error == EBADF)
            return "cannot write: standard output is closed";
        break;
    case OutputFailure::CreatingBeside:
        return "cannot write " + path + ": its folder " + failure.folder
               + " takes no new file to replace it with (" + reason + ")";
    case OutputFailure::KeepingOld:
        return "cannot keep the old " + path + " to restore it on failure: " + reason;
    case OutputFailure::OwnedByAnother:
        return "cannot replace " + path + ": it belongs to another user, and in its folder " + failure.folder
               + " (sticky bit) only they may replace it";
    case OutputFailure::ForeignLink:
        return "cannot write " + path + ": the symbolic link " + failure.target
               + " belongs to another user, and in a shared folder with the sticky bit (" + failure.folder
               + ") only links of its owner or the folder's owner are followed";
    case OutputFailure::ReadOnly:
        return "cannot write " + path + ": " + (failure.target == failure.path ? "it" : failure.target)
               + " is write-protected (mode " + OctalMode(failure.mode & 07777) + ")";
    case OutputFailure::NotAFile:
        return "cannot write " + path + ": it is not a regular file";
    }
    return "cannot write " + path + ": " + reason;
}

bool SameOutput(const std::string& a, const std::string& b)
{
    return a == b || IdentityOf(a) == IdentityOf(b);
}

bool OutputReplacesInput(const std::string& output, const std::string& input)
{
    struct stat in;
    if (input == "-" ? ::fstat(STDIN_FILENO, &in) != 0 : ::stat(input.c_str(), &in) != 0)
        return false;
    // A terminal or a pipe read and written is no file to lose.
    if (!S_ISREG(in.st_mode))
        return false;
    const OutputIdentity out = IdentityOf(output);
    return out.path.empty() && out.device == in.st_dev && out.inode == in.st_ino;
}
