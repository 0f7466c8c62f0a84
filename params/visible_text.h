#pragma once

#include <string>
#include <string_view>

// Text shown on a terminal or written into XML whose parts did not all pass
// the entry check (a file name quoted in a message, the whole of an SVG):
// each control character becomes the visible "\x1b" it is, so that an
// escape sequence cannot drive the terminal and no character that XML
// forbids reaches an SVG file. Kept as they are: tab, line feed, every other
// character and byte (also bytes that are not UTF-8, such as a Latin-1 file
// name's). Escaped: the C0 controls, DEL, the C1 controls U+0080 to U+009F
// (which some terminals obey as well), and a byte 0x80 to 0x9F that is not
// part of a UTF-8 character, which an 8-bit terminal takes for one of them.
std::string VisibleText(std::string_view text);
