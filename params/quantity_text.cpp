#include "params/quantity_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include <locale.h>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number of digits before the decimal separator: the quantities whose
// first weight is 1 have one, the eccentricity none.
int integerDigits(QuantityId q) { return Facts(q).weights[0] == 1.0L ? 1 : 0; }

// from_chars refuses a decimal outside the normal range of extended
// precision either way. One below it (3.3e-4932) is still a number, read as
// the nearest subnormal or 0; only one too large to hold is refused.
std::optional<long double> belowOrAboveRange(const std::string& number)
{
    static const locale_t plainC = ::newlocale(LC_ALL_MASK, "C", nullptr);
    const long double value = ::strtold_l(number.c_str(), nullptr, plainC);
    if (!std::isfinite(value) || std::fabs(value) > 1)
        return std::nullopt;
    return value;
}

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
    std::string number(text);
    std::size_t i = 0;
    const auto skipDigits = [&] {
        const std::size_t start = i;
        while (i < number.size() && isDigit(number[i]))
            ++i;
        return i - start;
    };
    std::size_t mantissaDigits = skipDigits();
    if (i < number.size() && (number[i] == '.' || number[i] == ',')) {
        number[i++] = '.';
        mantissaDigits += skipDigits();
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            ++i;
        if (skipDigits() == 0)
            return std::nullopt;
    }
    if (i != number.size())
        return std::nullopt;

    long double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        return belowOrAboveRange(number);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long double> ParseDecimal(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::optional<long double> magnitude = ParseNonNegativeDecimal(negative ? text.substr(1) : text);
    if (!magnitude)
        return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}
