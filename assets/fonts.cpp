#include "assets/fonts.h"

#include <QDir>
#include <QFontDatabase>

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
