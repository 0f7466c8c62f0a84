#pragma once

#include "assets/language.h"

#include <QStringList>

// The language of the window's words. English for a user whose first
// preferred language is English; German, the program's own, for everyone
// else, and wherever no language is preferred (the C locale).
Language LanguageFor(const QStringList& uiLanguages);

// LanguageFor the user's preferred languages as Qt reads them; on Linux that
// is LANGUAGE, else LC_ALL, LC_MESSAGES or LANG. The decimal separator is no
// part of it: it follows the numeric locale (LC_NUMERIC) on its own.
Language UserLanguage();
