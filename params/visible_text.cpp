#include "params/visible_text.h"

namespace {

void appendEscaped(std::string& out, const char* prefix, unsigned code, int digits)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += Hex[(code >> shift) & 0xf];
}

} // namespace

std::string VisibleText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7f) {
            appendEscaped(out, "\\x", byte, 2);
        } else if (byte == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80
                   && static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            // U+0080 to U+009F in UTF-8: C2 followed by 80 to 9F.
            appendEscaped(out, "\\u", static_cast<unsigned char>(text[i + 1]), 4);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
