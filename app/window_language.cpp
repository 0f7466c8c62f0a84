#include "app/window_language.h"

#include <QLocale>

Language LanguageFor(const QStringList& uiLanguages)
{
    if (!uiLanguages.isEmpty() && QLocale(uiLanguages.first()).language() == QLocale::English)
        return Language::English;
    return Language::German;
}

Language UserLanguage()
{
    return LanguageFor(QLocale::system().uiLanguages());
}
