#pragma once

#include <QString>

#include <optional>

// The languages Orbelin's words are written in. German comes first: it is the
// program's own language and the default wherever nothing else is chosen.
enum class Language { German, English };

// "de" or "en", as the command lines take them.
inline std::optional<Language> LanguageFromCode(const QString& code)
{
    if (code == QLatin1String("de"))
        return Language::German;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}
