#include "reports/report_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

std::string FixedText(long double value, int decimals)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc() || !std::isfinite(value))
        return UnboundedText;
    return std::string(buffer, end);
}

namespace {

// Decimals that show x (> 0) to the given number of significant digits, one
// fewer where rounding carries into the next power of ten: 9.9999e-5 to two
// digits is 0.00010, not 0.000100.
int decimalsForDigits(long double x, int digits)
{
    const int magnitude = static_cast<int>(std::floor(std::log10(x)));
    const int decimals = digits - 1 - magnitude;
    const long double scaled = x * std::pow(10.0L, static_cast<long double>(digits - 1 - magnitude));
    const bool carries = std::nearbyint(scaled) >= std::pow(10.0L, static_cast<long double>(digits));
    return carries ? decimals - 1 : decimals;
}

} // namespace

int DecimalsFor(long double sigma)
{
    if (!(sigma > 0) || !std::isfinite(sigma))
        return 4;
    return std::clamp(decimalsForDigits(sigma, 1), 4, 12);
}

std::string MeasurementText(long double value, long double sigma)
{
    if (std::isnan(value))
        return "undefined";
    const long double scale = value != 0 ? std::fabs(value) : sigma;
    int exponent = 0;
    if (scale > 0 && std::isfinite(scale)) {
        const int magnitude = static_cast<int>(std::floor(std::log10(scale)));
        if (magnitude < -2 || magnitude > 4)
            exponent = magnitude;
    }
    const long double unit = std::pow(10.0L, static_cast<long double>(exponent));
    const long double v = value / unit, s = sigma / unit;
    int decimals;
    if (s > 0 && std::isfinite(s))
        decimals = decimalsForDigits(s, 2);
    else
        decimals = v != 0 && std::isfinite(v) ? decimalsForDigits(std::fabs(v), 6) : 4;
    decimals = std::clamp(decimals, 0, 24);
    std::string text = FixedText(v, decimals);
    if (sigma != 0)
        text += " ± " + FixedText(s, decimals);
    if (exponent == 0)
        return text;
    if (sigma != 0) {
        text.insert(0, 1, '(');
        text += ')';
    }
    text += 'e';
    text += std::to_string(exponent);
    return text;
}

std::string RoughText(long double value)
{
    if (!std::isfinite(value))
        return UnboundedText;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 2);
    return std::string(buffer, result.ptr);
}

std::string JsonNumber(long double x)
{
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<double>::max())
        return "null";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 21);
    return std::string(buffer, result.ptr);
}

std::string JsonValueSigma(long double value, long double sigma)
{
    return "{\"value\": " + JsonNumber(value) + ", \"sigma\": " + JsonNumber(sigma) + "}";
}

std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}
