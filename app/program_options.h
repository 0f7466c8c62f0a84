#pragma once

#include "assets/language.h"

#include <QString>
#include <QStringList>

// What Orbelin is asked on its command line besides the timing files it
// opens: as a desktop program answers --help and --version (printed, no
// window, no display needed), and the desktop entry's actions (the
// catalogue, a file to choose).
struct ProgramRequest {
    enum Kind {
        Window,    // the classic window, or a pulsar window per timing file
        Help,      // -h, --help
        Version,   // --version
        Catalogue, // --catalogue: the catalogue of famous binary pulsars
        ChooseFile, // --open: a file dialog for a timing file
        Example,   // --example NAME: a catalogue entry's pulsar window
    };
    Kind kind = Window;
    QString example; // for Example
    QString error;   // an option that lacks its value, in English; Help then
};

// The first of those options the arguments (argv without the program's
// name) hold; options after "--" are file names.
ProgramRequest ReadProgramRequest(const QStringList& arguments);

// The usage text --help prints, in the installed translation.
QString HelpText();
// "orbelin 1.2"
QString VersionText();
