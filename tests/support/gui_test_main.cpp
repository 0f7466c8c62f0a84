// The main of GoogleTest binaries whose code sets text: fonts need an
// application object, here on Qt's offscreen platform.
#include "assets/fonts.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    UseOffscreenPlatform();
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return RUN_ALL_TESTS();
}
