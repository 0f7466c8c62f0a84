#pragma once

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
// The window's handlers report their own exceptions; notify is the last
// resort for anything else that escapes the handling of an event: it is
// reported there and the event loop goes on with the next.
class OrbelinApplication : private detail::ProgramNameOnly, public QApplication {
public:
    explicit OrbelinApplication(char* programName);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator germanQtTexts_;
};
