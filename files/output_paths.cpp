#include "files/output_paths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* StandardOutputName = "-";

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int MaxLinksFollowed = 40;

std::string baseNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether a writer may follow the symbolic link `link` (lstat'ed as st), as
// the kernel's fs.protected_symlinks decides for the links it follows: in a
// folder that is sticky and writable by all, such as /tmp, anyone may plant
// a link, so it is followed only by its owner, or when the folder's owner
// made it. Any other link there may lead to the writer's own file under a
// name another user chose; the writer follows links itself (it writes
// beside their target), so the kernel's own check never sees them.
bool mayFollow(const std::string& link, const struct stat& st)
{
    if (st.st_uid == ::geteuid())
        return true;
    struct stat folder;
    if (::stat(FolderOf(link).c_str(), &folder) != 0)
        return true;
    constexpr mode_t SharedSticky = S_ISVTX | S_IWOTH;
    return (folder.st_mode & SharedSticky) != SharedSticky || folder.st_uid == st.st_uid;
}

// Where opening `path` for writing leads: each symbolic link in the last
// component followed, even one whose target does not exist yet. Links in
// the folders are left to the kernel.
struct LinkWalk {
    std::string target;  // empty, with error, on a loop or a link too long
    std::string refused; // the first link not to be followed, if any
    int error = 0;
};

LinkWalk walkLinks(std::string path)
{
    for (int hops = 0; hops <= MaxLinksFollowed; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return {path, {}, 0};
        if (!mayFollow(path, st))
            return {{}, path, EACCES};
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length < 0)
            return {path, {}, 0};
        if (static_cast<std::size_t>(length) == sizeof target)
            return {{}, {}, ENAMETOOLONG};
        const std::string next(target, static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : FolderOf(path) + "/" + next;
    }
    return {{}, {}, ELOOP};
}

std::string realPath(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool isStandardOutput(const struct stat& st)
{
    struct stat out;
    return ::fstat(STDOUT_FILENO, &out) == 0 && out.st_dev == st.st_dev && out.st_ino == st.st_ino;
}

} // namespace

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

OutputPlace PlaceOf(const std::string& path)
{
    if (path == StandardOutputName)
        return {OutputPlace::StandardOutput, path};
    // Before anything follows a link, stat() included.
    const LinkWalk walk = walkLinks(path);
    if (!walk.refused.empty())
        return {OutputPlace::ForeignLink, walk.refused, walk.error};
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        // /dev/stdout, /dev/fd/1 and the like reopen what standard output
        // is; writing there is writing to standard output, whatever it is.
        if (isStandardOutput(st))
            return {OutputPlace::StandardOutput, path};
        if (!S_ISREG(st.st_mode))
            return {OutputPlace::Stream, path};
    }
    if (walk.target.empty())
        return {OutputPlace::Unreachable, path, walk.error};
    return {OutputPlace::RegularFile, walk.target};
}

OutputIdentity IdentityOf(const std::string& path)
{
    struct stat st;
    if (path == StandardOutputName ? ::fstat(STDOUT_FILENO, &st) == 0 : ::stat(path.c_str(), &st) == 0)
        return {st.st_dev, st.st_ino, {}};
    if (path == StandardOutputName)
        return {0, 0, path};
    // Not there yet: two spellings of one new file agree once the links to
    // it and the folder it will be in are resolved.
    std::string target = walkLinks(path).target;
    if (target.empty())
        target = path;
    if (const std::string folder = realPath(FolderOf(target)); !folder.empty())
        return {0, 0, folder + "/" + baseNameOf(target)};
    return {0, 0, target};
}

std::string HiddenNameIn(const std::string& folder)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    std::string name = folder + "/.orbelin-";
    for (int i = 0; i < 6; ++i)
        name += Letters[pick(random)];
    return name;
}
