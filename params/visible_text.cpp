#include "params/visible_text.h"

#include "params/utf8.h"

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
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::optional<Utf8Character> c = DecodeUtf8At(text, i);
        const std::size_t length = c ? c->length : 1;
        if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7f)
            appendEscaped(out, "\\x", byte, 2);
        else if (c && c->code >= 0x80 && c->code <= 0x9f)
            appendEscaped(out, "\\u", c->code, 4);
        else if (!c && byte >= 0x80 && byte <= 0x9f)
            appendEscaped(out, "\\x", byte, 2);
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}
