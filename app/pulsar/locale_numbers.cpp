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

QString ValueWithSigma(long double value, long double sigma, const QLocale& locale)
{
    if (!(static_cast<double>(sigma) > 0) || !std::isfinite(static_cast<double>(sigma)))
        return locale.toString(static_cast<double>(value), 'g', 6);
    const int decimals = std::clamp(1 - static_cast<int>(std::floor(std::log10(static_cast<double>(sigma)))), 0, 15);
    return locale.toString(static_cast<double>(value), 'f', decimals) + QStringLiteral(" ± ")
           + locale.toString(static_cast<double>(sigma), 'f', decimals);
}
