#pragma once

#include "app/classic_look.h"
#include "app/orbelin_application.h"

#include <QTest>

// Widget tests run in the program's own application object, so an exception
// that escapes a handler reaches the same report as in the program, with the
// same style, palette and bundled fonts.
#define ORBELIN_WIDGET_TEST_MAIN(TestClass)                     \
    int main(int argc, char** argv)                             \
    {                                                           \
        OrbelinApplication app(argv[0]);                        \
        ClassicLook::ApplyClassicLook();                        \
        TestClass test;                                         \
        return QTest::qExec(&test, argc, argv);                 \
    }
