#include "app/pulsar/locale_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Without grouping: an English "-1,925" reads as a decimal comma to half the
// world, and a German "1.925" as a decimal point. A true minus sign, as the
// chart writes it: beside a dash or in a column a hyphen is easily missed.
QString Plain(double value, char format, int decimals, const QLocale& given)
{
    QLocale locale = given;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, format, decimals).replace(locale.negativeSign(), QStringLiteral("\u2212"));
}

// The power of ten of x's first significant digit once x is rounded to
// digits significant digits: 9.97e-5 to two digits is 1.0e-4, so -4.
int LeadingPlace(double x, int digits)
{
    int lead = int(std::floor(std::log10(std::fabs(x))));
    const double scaled = std::fabs(x) / std::pow(10.0, lead - digits + 1);
    if (std::nearbyint(scaled) >= std::pow(10.0, digits))
        ++lead;
    return lead;
}

bool Positive(long double x)
{
    return static_cast<double>(x) > 0 && std::isfinite(static_cast<double>(x));
}

// x rounded to the decimal place `last` (10^last), in fixed notation or, where
// that would be mostly zeros, as a mantissa times a power of ten.
QString RoundedAt(double x, int last, const QLocale& locale)
{
    const double magnitude = std::fabs(x);
    if (magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e5) || last >= 0 || std::log10(magnitude) < last) {
        if (last > 0)
            x = std::nearbyint(x / std::pow(10.0, last)) * std::pow(10.0, last);
        return Plain(x, 'f', std::clamp(-last, 0, 20), locale);
    }
    const int lead = LeadingPlace(x, std::max(1, int(std::floor(std::log10(magnitude))) - last + 1));
    const double mantissa = x / std::pow(10.0, lead);
    return Plain(mantissa, 'f', std::clamp(lead - last, 0, 20), locale) + QStringLiteral(" × ")
           + PowerOfTenText(lead);
}

} // namespace

QString NumberText(long double value, const QLocale& locale)
{
    return locale.toString(static_cast<double>(value), 'g', QLocale::FloatingPointShortest);
}

std::optional<long double> ParseNumber(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = locale.toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString PowerOfTenText(int exponent)
{
    static const QString Superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString text = QStringLiteral("10");
    if (exponent < 0)
        text += QChar(0x207B);
    for (const QChar digit : QString::number(std::abs(exponent)))
        text += Superscripts[digit.digitValue()];
    return text;
}

QString ValueWithSigma(long double value, long double sigma, const QLocale& locale)
{
    if (!Positive(sigma))
        return Plain(static_cast<double>(value), 'g', 6, locale);
    const int decimals = std::clamp(1 - LeadingPlace(static_cast<double>(sigma), 2), 0, 15);
    return Plain(static_cast<double>(value), 'f', decimals, locale) + QStringLiteral(" ± ")
           + Plain(static_cast<double>(sigma), 'f', decimals, locale);
}

QString RoundedToSigma(long double value, long double sigma, const QLocale& locale)
{
    if (!Positive(sigma) || !std::isfinite(static_cast<double>(value)))
        return NumberText(value, locale);
    // The place of the uncertainty's second significant digit.
    return RoundedAt(static_cast<double>(value), LeadingPlace(static_cast<double>(sigma), 2) - 1, locale);
}

QString SigmaText(long double sigma, const QLocale& locale)
{
    if (!Positive(sigma))
        return NumberText(sigma, locale);
    return TwoDigitsText(sigma, locale);
}

QString TwoDigitsText(long double value, const QLocale& locale)
{
    const double x = static_cast<double>(value);
    if (x == 0 || !std::isfinite(x))
        return NumberText(value, locale);
    return RoundedAt(x, LeadingPlace(x, 2) - 1, locale);
}
