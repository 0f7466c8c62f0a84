#pragma once

#include <string>
#include <string_view>

// Text from a par file (a name, a model, a line quoted in a message) shown on
// a terminal or written into XML: each control character becomes the visible
// "\x1b" it is, so that an escape sequence cannot drive the terminal and no
// character that XML forbids reaches an SVG file. Kept as they are: tab, line
// feed, every other byte (also bytes that are not UTF-8, such as a file
// name's). Escaped: the C0 controls, DEL, and the C1 controls U+0080 to
// U+009F (which some terminals obey as well).
std::string VisibleText(std::string_view text);
