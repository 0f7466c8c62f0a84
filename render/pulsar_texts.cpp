#include "render/pulsar_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <cmath>

namespace {

constexpr const char* Context = "PulsarChart";

const ConstraintDisplay& wordsOf(ConstraintId id)
{
    return ConstraintOf(id).display;
}

const QTranslator* englishTranslator()
{
    static QTranslator* translator = [] {
        auto* t = new QTranslator;
        if (!t->load(QStringLiteral(":/i18n/orbelin_chart_en.qm"))) {
            delete t;
            return static_cast<QTranslator*>(nullptr);
        }
        return t;
    }();
    return translator;
}

RichLine unitOf(const ConstraintDisplay& w, Language language)
{
    RichLine unit;
    if (*w.exponent)
        unit << QStringLiteral(" × 10") << TextRun{TextRun::Exponent, QString::fromUtf8(w.exponent)};
    if (QLatin1String(w.unit) == QLatin1String("Msun"))
        unit << QStringLiteral(" M") << TextRun{TextRun::SunIndex, {}};
    else if (*w.unit)
        unit << (QStringLiteral(" ") + ChartText(language, w.unit));
    return unit;
}

} // namespace

QString ChartText(Language language, const char* source)
{
    if (language == Language::English)
        if (const QTranslator* t = englishTranslator()) {
            const QString text = t->translate(Context, source);
            if (!text.isEmpty())
                return text;
        }
    return QString::fromUtf8(source);
}

RichLine SymbolOf(ConstraintId id)
{
    const ConstraintDisplay& w = wordsOf(id);
    RichLine symbol;
    symbol << QString::fromUtf8(w.base);
    if (w.dotted)
        symbol << TextRun{TextRun::DotAbove, {}};
    if (*w.index)
        symbol << TextRun{TextRun::Index, QString::fromUtf8(w.index)};
    return symbol;
}

QString EffectName(ConstraintId id, Language language)
{
    return ChartText(language, wordsOf(id).effect);
}

int SigmaDecimals(long double sigma)
{
    if (!(double(sigma) > 0) || !std::isfinite(double(sigma)))
        return 4;
    return std::clamp(1 - int(std::floor(std::log10(double(sigma)))), 0, 12);
}

int ValueDecimals(long double value)
{
    const double size = std::fabs(double(value));
    if (!std::isfinite(size))
        return 4;
    return int(std::clamp(4 - std::floor(std::log10(size + 1e-300)), 0.0, 12.0));
}

QString NumberText(long double value, int decimals, Language language)
{
    const QLocale locale(language == Language::English ? QLocale::English : QLocale::German);
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = plain.toString(double(value), 'f', decimals);
    return text.replace(QLatin1Char('-'), QChar(0x2212));
}

RichLine MeasuredText(const MeasuredConstraint& effect, Language language)
{
    const ConstraintDisplay& w = wordsOf(effect.constraint->id);
    const long double value = effect.measurement.value * w.scale;
    const long double sigma = effect.measurement.sigma * w.scale;
    RichLine line;
    // The mass function's sigma is far below anything a chart shows.
    if (sigma > 0 && effect.constraint->kind == ConstraintKind::Locus) {
        const int decimals = SigmaDecimals(sigma);
        line << NumberText(value, decimals, language) + QStringLiteral(" ± ") + NumberText(sigma, decimals, language);
    } else {
        line << NumberText(value, ValueDecimals(value), language);
    }
    return line << unitOf(w, language);
}

RichLine MassText(long double value, long double sigma, Language language)
{
    const int decimals = SigmaDecimals(sigma);
    RichLine line;
    line << (sigma > 0 ? NumberText(value, decimals, language) + QStringLiteral(" ± ")
                             + NumberText(sigma, decimals, language)
                       : NumberText(value, decimals, language))
         << QStringLiteral(" M") << TextRun{TextRun::SunIndex, {}};
    return line;
}

RichLine PulsarAxisTitle(Language language)
{
    RichLine line;
    line << ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "Pulsarmasse")) + QStringLiteral(" (M")
         << TextRun{TextRun::SunIndex, {}} << QStringLiteral(")");
    return line;
}

RichLine CompanionAxisTitle(Language language)
{
    RichLine line;
    line << ChartText(language, QT_TRANSLATE_NOOP("PulsarChart", "Begleitermasse")) + QStringLiteral(" (M")
         << TextRun{TextRun::SunIndex, {}} << QStringLiteral(")");
    return line;
}
