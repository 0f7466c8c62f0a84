#include "params/par_file.h"

#include "params/catalogue_format.h"
#include "params/par_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor this file opened.
class OwnedDescriptor {
public:
    explicit OwnedDescriptor(int fd) : fd_(fd) {}
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    ~OwnedDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads at most maxBytes + 1 bytes from fd; name is the file as messages
// give it, what the kind of file it should be.
std::variant<std::string, ParFileError> readTextFrom(int fd, const std::string& name, std::size_t maxBytes,
                                                     const char* what)
{
    const auto refuse = [&](std::string reason) { return ParFileError{name, 0, std::move(reason)}; };
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes: not " + what;

    // A regular file's size is known before reading; devices and pipes are
    // read only up to the limit below.
    struct stat facts {};
    if (::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode) && static_cast<std::size_t>(facts.st_size) > maxBytes)
        return refuse(tooLarge);

    std::string text;
    char chunk[65536];
    while (text.size() <= maxBytes) {
        const std::size_t wanted = std::min(sizeof chunk, maxBytes + 1 - text.size());
        const ssize_t got = ::read(fd, chunk, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refuse(std::strerror(errno));
        if (got == 0)
            break;
        text.append(chunk, static_cast<std::size_t>(got));
    }
    if (text.size() > maxBytes)
        return refuse(tooLarge);
    return text;
}

constexpr const char* TimingFileKind = "a timing-parameter file";

std::variant<ParFile, ParFileError> parsed(std::variant<std::string, ParFileError> read, const std::string& name)
{
    if (auto* error = std::get_if<ParFileError>(&read))
        return *error;
    return ParseParText(std::get<std::string>(read), name);
}

// Why a file of this kind is not read as a timing file; empty for a regular file.
std::string kindRefusal(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return std::strerror(EISDIR);
    if (S_ISFIFO(mode))
        return "a named pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device, not a regular file";
    if (S_ISSOCK(mode))
        return "a socket, not a regular file";
    return "not a regular file";
}

std::variant<std::string, ParFileError> readStandardInput(std::size_t maxBytes, const char* what)
{
    struct stat facts {};
    if (::fstat(STDIN_FILENO, &facts) != 0)
        return ParFileError{StandardInputName, 0,
                            errno == EBADF ? std::string("closed, so there is nothing to read")
                                           : std::string(std::strerror(errno))};
    return readTextFrom(STDIN_FILENO, StandardInputName, maxBytes, what);
}

} // namespace

std::variant<ParFile, ParFileError> ParseParText(std::string_view text, const std::string& fileName)
{
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        int line = 1;
        for (std::string_view before = text.substr(0, nul); !before.empty(); ++line) {
            const auto [length, lineBreak] = FrontLine(before);
            if (lineBreak == 0)
                break;
            before.remove_prefix(length + lineBreak);
        }
        return ParFileError{fileName, line, "not a text file (it holds a NUL byte)"};
    }
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());

    if (IsCatalogueText(text))
        return ReadCatalogueText(text, fileName);
    return par_reading::ReadTimingLines(text, fileName);
}

std::variant<ParFile, ParFileError> par_reading::ReadTimingLines(std::string_view text, const std::string& fileName)
{
    par_reading::Reader reader(fileName);
    int line = 0;
    while (!text.empty()) {
        ++line;
        const auto [length, lineBreak] = FrontLine(text);
        if (auto error = reader.readLine(text.substr(0, length), line))
            return *error;
        text.remove_prefix(length + lineBreak);
    }
    return reader.finish();
}

std::string Describe(const ParFileError& error)
{
    std::string text = error.file;
    if (error.line > 0) {
        text += ':';
        text += std::to_string(error.line);
    }
    text += ": ";
    text += error.reason;
    return text;
}

std::variant<ParFile, ParFileError> ReadParFile(const std::string& path, std::size_t maxBytes)
{
    const OwnedDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return ParFileError{path, 0, std::strerror(errno)};
    return parsed(readTextFrom(file.get(), path, maxBytes, TimingFileKind), path);
}

std::variant<ParFile, ParFileError> ReadNamedParFile(const std::string& name, std::size_t maxBytes)
{
    return parsed(ReadNamedText(name, maxBytes, TimingFileKind), name == "-" ? StandardInputName : name);
}

std::variant<std::string, ParFileError> ReadNamedText(const std::string& name, std::size_t maxBytes, const char* what)
{
    if (name == "-")
        return readStandardInput(maxBytes, what);
    const auto refuse = [&](std::string reason) { return ParFileError{name, 0, std::move(reason)}; };

    // Refused by its kind before it is opened, so no device sees an open;
    // then opened without waiting (a pipe's open waits for a writer) and
    // checked again, in case the name changed hands in between.
    struct stat facts {};
    if (::stat(name.c_str(), &facts) != 0)
        return refuse(std::strerror(errno));
    if (std::string why = kindRefusal(facts.st_mode); !why.empty())
        return refuse(std::move(why));
    const OwnedDescriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0)
        return refuse(std::strerror(errno));
    if (::fstat(file.get(), &facts) != 0)
        return refuse(std::strerror(errno));
    if (std::string why = kindRefusal(facts.st_mode); !why.empty())
        return refuse(std::move(why));
    return readTextFrom(file.get(), name, maxBytes, what);
}
