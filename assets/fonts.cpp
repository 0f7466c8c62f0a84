#include "assets/fonts.h"

#include <algorithm>

#include <QDir>
#include <QFontDatabase>
#include <QResource>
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
    // Stored uncompressed, so the database reads the faces where they lie in
    // the program instead of a 3 MB copy at every start.
    const QDir dir(QStringLiteral(":/fonts"));
    for (const QString& name : dir.entryList({QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFontFromData(QResource(dir.filePath(name)).uncompressedData());
}

QFont ChartSans(qreal pixels, QFont::Weight weight)
{
    LoadBundledFonts();
    QFont font(SansFamily);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setWeight(weight);
    font.setPixelSize(std::max(1, qRound(pixels)));
    return font;
}
