#include "params/par_file.h"

#include "params/par_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::variant<ParFile, ParFileError> ParseParText(std::string_view text, const std::string& fileName)
{
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n'));
        return ParFileError{fileName, line, "not a text file (it holds a NUL byte)"};
    }
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());

    par_reading::Reader reader(fileName);
    int line = 0;
    while (!text.empty()) {
        ++line;
        const std::size_t end = text.find('\n');
        if (auto error = reader.readLine(text.substr(0, end), line))
            return *error;
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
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
    const auto refuse = [&](std::string reason) { return ParFileError{path, 0, std::move(reason)}; };
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes: not a timing-parameter file";

    // A regular file's size is known before reading; devices and pipes are
    // read only up to the limit below.
    struct stat facts {};
    if (::stat(path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode) && static_cast<std::size_t>(facts.st_size) > maxBytes)
        return refuse(tooLarge);

    errno = 0;
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return refuse(std::strerror(errno));

    std::string text;
    char chunk[65536];
    while (text.size() <= maxBytes) {
        const std::size_t wanted = std::min(sizeof chunk, maxBytes + 1 - text.size());
        const std::size_t got = std::fread(chunk, 1, wanted, file.get());
        text.append(chunk, got);
        if (got < wanted) {
            if (std::ferror(file.get()))
                return refuse(std::strerror(errno));
            break;
        }
    }
    if (text.size() > maxBytes)
        return refuse(tooLarge);
    return ParseParText(text, path);
}
