#pragma once

#include "assets/fonts.h"
#include "assets/language.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <optional>
#include <type_traits>

// The common start of the picture generators: an offscreen GUI application
// with the bundled fonts, and one path argument (a file or a folder), which
// is handed to generate. A generate that also takes a Language makes the
// generator accept "--language de|en" (German when left out). Returns the
// exit code.
template <class Generate>
int RunGenerator(int argc, char** argv, const char* pathName, Generate generate)
{
    constexpr bool takesLanguage = std::is_invocable_v<Generate, QString, Language>;
    UseOffscreenPlatform();
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption languageOption(QStringLiteral("language"), QStringLiteral("de or en"),
                                            QStringLiteral("code"), QStringLiteral("de"));
    if constexpr (takesLanguage)
        parser.addOption(languageOption);
    parser.addPositionalArgument(QString::fromLatin1(pathName), QString());
    bool ok = parser.parse(QGuiApplication::arguments()) && parser.positionalArguments().size() == 1;
    std::optional<Language> language;
    if constexpr (takesLanguage) {
        language = LanguageFromCode(parser.value(languageOption));
        ok = ok && language.has_value();
    }
    if (!ok) {
        std::fprintf(stderr, "usage: %s %s%s\n", argv[0], takesLanguage ? "[--language de|en] " : "", pathName);
        return 2;
    }
    LoadBundledFonts();
    const QString path = parser.positionalArguments().constFirst();
    if constexpr (takesLanguage)
        return generate(path, *language);
    else
        return generate(path);
}
