#include "params/decimal_text.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include <locale.h>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The "C" locale, made once: decimals read in its terms whatever the
// process's locale.
locale_t plainC()
{
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// A decimal outside the normal range of extended precision either way. One
// below it is still a number; only one too large to hold is refused.
std::optional<long double> belowOrAboveRange(long double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<long double> ParseDecimalText(std::string_view text, DecimalSyntax syntax)
{
    // The shape is checked first: from_chars alone would accept "inf", "nan"
    // and hexadecimal forms, and stop silently at trailing text.
    std::string number(text);
    std::size_t i = 0;
    bool plus = false;
    if (syntax.sign && i < number.size() && (number[i] == '+' || number[i] == '-')) {
        plus = number[i] == '+';
        ++i;
    }
    const auto skipDigits = [&] {
        const std::size_t start = i;
        while (i < number.size() && isDigit(number[i]))
            ++i;
        return i - start;
    };
    std::size_t mantissaDigits = skipDigits();
    if (i < number.size() && (number[i] == '.' || (syntax.commaSeparator && number[i] == ','))) {
        number[i++] = '.';
        mantissaDigits += skipDigits();
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < number.size()
        && (number[i] == 'e' || number[i] == 'E' || (syntax.fortranExponent && (number[i] == 'd' || number[i] == 'D')))) {
        number[i++] = 'e';
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            ++i;
        if (skipDigits() == 0)
            return std::nullopt;
    }
    if (i != number.size())
        return std::nullopt;

    // strtold_l in the "C" locale rounds as from_chars does (which calls it
    // after switching the thread's locale and copying the text once more).
    if (plus)
        number.erase(0, 1);
    const int callersErrno = errno;
    errno = 0;
    char* end = nullptr;
    const long double value = ::strtold_l(number.c_str(), &end, plainC());
    const bool outOfRange = errno == ERANGE;
    errno = callersErrno;
    if (outOfRange)
        return belowOrAboveRange(value);
    if (end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
