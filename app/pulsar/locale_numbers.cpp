#include "app/pulsar/locale_numbers.h"

#include <algorithm>
#include <cmath>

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

QString ValueWithSigma(long double value, long double sigma, const QLocale& given)
{
    // Without grouping: an English "-1,925" reads as a decimal comma to
    // half the world, and a German "1.925" as a decimal point.
    QLocale locale = given;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    if (!(static_cast<double>(sigma) > 0) || !std::isfinite(static_cast<double>(sigma)))
        return locale.toString(static_cast<double>(value), 'g', 6);
    const int decimals = std::clamp(1 - static_cast<int>(std::floor(std::log10(static_cast<double>(sigma)))), 0, 15);
    return locale.toString(static_cast<double>(value), 'f', decimals) + QStringLiteral(" ± ")
           + locale.toString(static_cast<double>(sigma), 'f', decimals);
}

QString RoundedToSigma(long double value, long double sigma, const QLocale& given)
{
    if (!(sigma > 0) || !std::isfinite(static_cast<double>(sigma)) || !std::isfinite(static_cast<double>(value)))
        return NumberText(value, given);
    QLocale locale = given;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // The place of the uncertainty's second significant digit.
    const int last = static_cast<int>(std::floor(std::log10(static_cast<double>(sigma)))) - 1;
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude == 0 || (magnitude >= 1e-3 && magnitude < 1e7) || last >= 0)
        return locale.toString(static_cast<double>(value), 'f', std::clamp(-last, 0, 20));
    const int lead = static_cast<int>(std::floor(std::log10(magnitude)));
    return locale.toString(static_cast<double>(value), 'e', std::clamp(lead - last, 0, 20));
}
