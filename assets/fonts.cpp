#include "assets/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QtGlobal>

void UseOffscreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

void LoadBundledFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    const QDir dir(QStringLiteral(":/fonts"));
    for (const QString& name : dir.entryList({QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFont(dir.filePath(name));
}
