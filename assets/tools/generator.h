#pragma once

#include "assets/fonts.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>

// The common start of the picture generators: an offscreen GUI application
// with the bundled fonts, and one path argument (a file or a folder), which
// is handed to generate. Returns the exit code.
template <class Generate>
int RunGenerator(int argc, char** argv, const char* pathName, Generate generate)
{
    UseOffscreenPlatform();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s %s\n", argv[0], pathName);
        return 2;
    }
    LoadBundledFonts();
    return generate(QString::fromLocal8Bit(argv[1]));
}
