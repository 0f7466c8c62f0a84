#pragma once

#include "assets/language.h"

#include <QApplication>
#include <QTranslator>

namespace detail {
// The command line Qt is handed: the program's name and nothing else. A base
// class, so that it exists before QApplication, which keeps a reference.
struct ProgramNameOnly {
    explicit ProgramNameOnly(char* programName) : argv{programName, nullptr} {}
    int argc = 1;
    char* argv[2];
};
} // namespace detail

// The application object. The window takes no command line, so Qt sees only
// the program's name: its own options (-platform, -reverse, -qwindowtitle,
// ...) cannot change the window.
//
// It settles the language of the window's words once, from the user's
// preferred languages (UserLanguage), and installs the texts for it: for
// English the program's English translation, for German Qt's own German texts
// (context menus, the report's button); the program's German texts are its
// source texts and need no translation.
//
// The window's handlers report their own exceptions; notify is the last
// resort for anything else that escapes the handling of an event: it is
// reported there and the event loop goes on with the next.
class OrbelinApplication : private detail::ProgramNameOnly, public QApplication {
public:
    explicit OrbelinApplication(char* programName);
    bool notify(QObject* receiver, QEvent* event) override;

    // The language the window speaks: its words, pictures and reports.
    Language language() const { return language_; }

private:
    Language language_;
    QTranslator texts_;
};

// Loads the program's texts for the language into translator: for English
// its English translation, for German Qt's own German texts. False, with a
// message, where they are missing.
bool LoadProgramTexts(QTranslator& translator, Language language);

// The language of the running OrbelinApplication; German when the
// application object is not one.
Language ApplicationLanguage();
