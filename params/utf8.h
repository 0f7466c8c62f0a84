#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Reading UTF-8 one character at a time, strictly: the checks of text from
// files and options, and the escaping of what a terminal is shown, agree on
// what a well-formed character is.

// A character and the number of bytes it takes.
struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0;
};

// The well-formed character that starts at bytes[at]: no overlong form, no
// surrogate, nothing past U+10FFFF, not cut short. Nothing otherwise.
std::optional<Utf8Character> DecodeUtf8At(std::string_view bytes, std::size_t at);

// Whether the bytes are well-formed UTF-8 throughout.
bool IsValidUtf8(std::string_view bytes);
