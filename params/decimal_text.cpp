#include "params/decimal_text.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <algorithm>
#include <cstdint>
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

// Powers of ten that extended precision holds exactly (5^27 < 2^64).
constexpr long double kExactPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                             1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                             1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int kMaxExactDigits = 19; // below 2^64

// The digits of a decimal as one integer times a power of ten.
struct DecimalParts {
    std::uint64_t digits = 0;
    int significantDigits = 0;
    int exponent = 0;
    bool negative = false;
};

// Where the digits and the power of ten are both exact in extended precision,
// one multiplication or division rounds the decimal correctly: the same bits
// strtold gives, at a fraction of its cost (Clinger 1990). Empty otherwise.
std::optional<long double> exactlyRounded(const DecimalParts& parts)
{
    if (parts.significantDigits > kMaxExactDigits || parts.exponent < -27 || parts.exponent > 27)
        return std::nullopt;
    const long double digits = static_cast<long double>(parts.digits);
    const long double value = parts.exponent >= 0 ? digits * kExactPowersOfTen[parts.exponent]
                                                  : digits / kExactPowersOfTen[-parts.exponent];
    return parts.negative ? -value : value;
}

} // namespace

std::optional<long double> ParseDecimalText(std::string_view text, DecimalSyntax syntax)
{
    // The shape is checked first: from_chars alone would accept "inf", "nan"
    // and hexadecimal forms, and stop silently at trailing text.
    // The text is copied only for strtold_l, and written there in its
    // terms: "." for the separator, "e" for the exponent, no "+".
    const std::string_view number = text;
    std::size_t separatorAt = std::string_view::npos, exponentAt = std::string_view::npos;
    std::size_t i = 0;
    bool plus = false;
    DecimalParts parts;
    if (syntax.sign && i < number.size() && (number[i] == '+' || number[i] == '-')) {
        plus = number[i] == '+';
        parts.negative = number[i] == '-';
        ++i;
    }
    // The mantissa's digits are gathered as they are checked; leading zeros
    // are not significant.
    const auto skipMantissaDigits = [&](bool decimals) {
        const std::size_t start = i;
        for (; i < number.size() && isDigit(number[i]); ++i) {
            if (parts.significantDigits == 0 && number[i] == '0') {
                parts.exponent -= decimals;
                continue;
            }
            if (++parts.significantDigits <= kMaxExactDigits) {
                parts.digits = parts.digits * 10 + static_cast<std::uint64_t>(number[i] - '0');
                parts.exponent -= decimals;
            } else {
                parts.exponent += !decimals;
            }
        }
        return i - start;
    };
    std::size_t mantissaDigits = skipMantissaDigits(false);
    if (i < number.size() && (number[i] == '.' || (syntax.commaSeparator && number[i] == ','))) {
        separatorAt = i++;
        mantissaDigits += skipMantissaDigits(true);
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < number.size()
        && (number[i] == 'e' || number[i] == 'E' || (syntax.fortranExponent && (number[i] == 'd' || number[i] == 'D')))) {
        exponentAt = i++;
        const bool negativeExponent = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            ++i;
        const std::size_t start = i;
        int exponent = 0;
        for (; i < number.size() && isDigit(number[i]); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 100000); // far beyond any exact power
        if (i == start)
            return std::nullopt;
        parts.exponent += negativeExponent ? -exponent : exponent;
    }
    if (i != number.size())
        return std::nullopt;
    if (parts.significantDigits == 0)
        return parts.negative ? -0.0L : 0.0L;
    if (const std::optional<long double> exact = exactlyRounded(parts))
        return exact;

    // strtold_l in the "C" locale rounds as from_chars does (which calls it
    // after switching the thread's locale and copying the text once more).
    std::string written(text);
    if (separatorAt != std::string_view::npos)
        written[separatorAt] = '.';
    if (exponentAt != std::string_view::npos)
        written[exponentAt] = 'e';
    if (plus)
        written.erase(0, 1);
    const int callersErrno = errno;
    errno = 0;
    char* end = nullptr;
    const long double value = ::strtold_l(written.c_str(), &end, plainC());
    const bool outOfRange = errno == ERANGE;
    errno = callersErrno;
    if (outOfRange)
        return belowOrAboveRange(value);
    if (end != written.data() + written.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
