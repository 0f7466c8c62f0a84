#include "cli/output_files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* StandardOutput = "-";

std::string failure(const std::string& path, int error)
{
    return "cannot write " + path + ": " + std::strerror(error);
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

std::string directoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> realPath(const std::string& path)
{
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        return std::nullopt;
    return std::string(resolved);
}

// A symbolic link to a file is written through: the file it names is
// replaced, the link stays.
std::string replacementTarget(const std::string& path)
{
    struct stat link;
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
        if (const auto resolved = realPath(path))
            return *resolved;
    return path;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A regular file written beside its target, to be renamed over it.
struct PendingReplacement {
    std::string temporary;
    std::string target;
    std::string path; // as the user gave it, for messages
};

void discard(std::vector<PendingReplacement>& pending)
{
    for (const PendingReplacement& p : pending)
        ::unlink(p.temporary.c_str());
    pending.clear();
}

std::optional<std::string> prepareReplacement(const OutputFile& output, std::vector<PendingReplacement>& pending)
{
    const std::string target = replacementTarget(output.path);
    std::string temporary = directoryOf(target) + "/." + baseNameOf(target) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failure(output.path, errno);
    pending.push_back({temporary, target, output.path});

    struct stat existing;
    const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : newFileMode();
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, output.contents) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 && written)
        return failure(output.path, errno);
    if (!written)
        return failure(output.path, error);
    return std::nullopt;
}

std::optional<std::string> writeDirectly(const OutputFile& output)
{
    if (output.path == StandardOutput)
        return writeAll(STDOUT_FILENO, output.contents) ? std::nullopt
                                                        : std::optional(failure("standard output", errno));
    const int fd = ::open(output.path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return failure(output.path, errno);
    const bool written = writeAll(fd, output.contents);
    const int error = errno;
    if (::close(fd) != 0 && written)
        return failure(output.path, errno);
    return written ? std::nullopt : std::optional(failure(output.path, error));
}

bool isReplaced(const std::string& path)
{
    if (path == StandardOutput)
        return false;
    struct stat st;
    // What does not exist yet becomes a new regular file.
    return ::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode);
}

// The path with its folder resolved, so that two spellings of one file
// compare equal even before the file exists.
std::string canonical(const std::string& path)
{
    if (const auto resolved = realPath(path))
        return *resolved;
    if (const auto folder = realPath(directoryOf(path)))
        return *folder + "/" + baseNameOf(path);
    return path;
}

} // namespace

std::optional<std::string> WriteOutputs(const std::vector<OutputFile>& outputs)
{
    std::vector<PendingReplacement> pending;
    for (const OutputFile& output : outputs) {
        if (!isReplaced(output.path))
            continue;
        if (auto error = prepareReplacement(output, pending)) {
            discard(pending);
            return error;
        }
    }
    for (const OutputFile& output : outputs) {
        if (isReplaced(output.path))
            continue;
        if (auto error = writeDirectly(output)) {
            discard(pending);
            return error;
        }
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (::rename(pending[i].temporary.c_str(), pending[i].target.c_str()) != 0) {
            const std::string error = failure(pending[i].path, errno);
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(i));
            discard(pending);
            return error;
        }
    }
    return std::nullopt;
}

bool SameOutput(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    if (a == StandardOutput || b == StandardOutput)
        return false;
    struct stat sa, sb;
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return canonical(a) == canonical(b);
}
