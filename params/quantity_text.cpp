#include "params/quantity_text.h"

#include "params/decimal_text.h"

#include <charconv>
#include <cmath>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number of digits before the decimal separator: the quantities whose
// first weight is 1 have one, the eccentricity none.
int integerDigits(QuantityId q) { return Facts(q).weights[0] == 1.0L ? 1 : 0; }

} // namespace

std::string FormatDecimal(QuantityId q, long double x, std::string_view separator)
{
    const int decimals = Facts(q).decimals;
    long long unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;

    // Round to the field's decimals, a tie away from zero. Every value the
    // digits can compose lies within a few units in the last place of its
    // decimal, far from any tie, so the scaled product rounds to the digits.
    const long long scaled = std::llround(std::fabs(x) * static_cast<long double>(unit));
    std::string fraction = std::to_string(scaled % unit);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');

    std::string text;
    if (x < 0 && scaled != 0)
        text += '-';
    text += std::to_string(scaled / unit);
    text += separator;
    text += fraction;
    return text;
}

std::string FormatQuantityText(QuantityId q, long double value, std::string_view separator)
{
    return FormatDecimal(q, Facts(q).shownNegated ? -value : value, separator);
}

std::optional<Digits> ParseQuantityDigits(QuantityId q, std::string_view text)
{
    // Split at the one separator, if any; both parts may hold only digits.
    const std::size_t separator = text.find_first_of(".,");
    std::string_view whole = text.substr(0, separator);
    std::string_view fraction = separator == std::string_view::npos ? std::string_view{}
                                                                     : text.substr(separator + 1);
    const auto allDigits = [](std::string_view s) {
        for (char c : s)
            if (!isDigit(c))
                return false;
        return true;
    };
    if (!allDigits(whole) || !allDigits(fraction) || (whole.empty() && fraction.empty()))
        return std::nullopt;

    // Leading zeros of the integer part and trailing zeros of the fraction
    // do not move a value off the grid.
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);

    const int wholeDigits = integerDigits(q);
    const int decimals = Facts(q).decimals;
    if (static_cast<int>(whole.size()) > wholeDigits || static_cast<int>(fraction.size()) > decimals)
        return std::nullopt;

    Digits digits{};
    std::size_t i = 0;
    for (int k = wholeDigits - static_cast<int>(whole.size()); k > 0; --k)
        digits[i++] = 0;
    for (char c : whole)
        digits[i++] = c - '0';
    for (char c : fraction)
        digits[i++] = c - '0';
    return digits; // the rest of the fraction is zero
}

std::optional<long double> ParseNonNegativeDecimal(std::string_view text)
{
    return ParseDecimalText(text, {.sign = false, .commaSeparator = true});
}

std::optional<long double> ParseDecimal(std::string_view text)
{
    // A minus, but no plus: the options' values are written as people write them.
    if (!text.empty() && text.front() == '+')
        return std::nullopt;
    return ParseDecimalText(text, {.sign = true, .commaSeparator = true});
}
