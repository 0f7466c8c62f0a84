#include "assets/fonts.h"

#include <algorithm>

#include <QDir>
#include <QFontDatabase>
#include <QResource>
#include <QtGlobal>

#include <fontconfig/fontconfig.h>

#include <thread>

void UseOffscreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

namespace {

// The reading started by ReadFontConfigurationAhead, if any.
std::jthread& configurationReader()
{
    static std::jthread reader;
    return reader;
}

// Registers the bundled faces whose file names start with prefix, each
// once.
void loadFaces(const QString& prefix)
{
    static QStringList loaded;
    if (configurationReader().joinable())
        configurationReader().join();
    // Stored uncompressed, so the database reads the faces where they lie in
    // the program instead of a 3 MB copy at every start.
    const QDir dir(QStringLiteral(":/fonts"));
    for (const QString& name : dir.entryList({prefix + QStringLiteral("*.ttf")}))
        if (!loaded.contains(name)) {
            loaded << name;
            QFontDatabase::addApplicationFontFromData(QResource(dir.filePath(name)).uncompressedData());
        }
}

} // namespace

void ReadFontConfigurationAhead()
{
    if (!configurationReader().joinable())
        configurationReader() = std::jthread([] { FcInit(); });
}

void LoadBundledFonts() { loadFaces(QString()); }

void LoadBundledSans() { loadFaces(QStringLiteral("LiberationSans-")); }

QFont ChartSans(qreal pixels, QFont::Weight weight)
{
    LoadBundledSans();
    QFont font(SansFamily);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setWeight(weight);
    font.setPixelSize(std::max(1, qRound(pixels)));
    return font;
}
