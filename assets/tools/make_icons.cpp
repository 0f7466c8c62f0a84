// Draws the program icon at every size the desktop asks for and writes the
// PNGs in the hicolor theme layout:  orbelin_make_icons assets/icons
//
// The icon is a black square in a one-pixel white frame with the white
// lettering "PS1" (from the pulsar's name) across its middle rows. The small
// sizes are drawn pixel by pixel in pure black and white so they stay sharp;
// from 48 pixels on, the lettering is set in the bundled bold sans face.

#include "assets/tools/generator.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstdio>

namespace {

constexpr const char* Lettering = "PS1";

// Bitmap glyphs, '#' = white.
constexpr std::array<const char*, 10> P32 = {"#####.", "######", "##..##", "##..##", "######",
                                              "#####.", "##....", "##....", "##....", "##...."};
constexpr std::array<const char*, 10> S32 = {".####.", "######", "##....", "##....", "#####.",
                                              ".#####", "....##", "....##", "######", ".####."};
constexpr std::array<const char*, 10> One32 = {"..##..", ".###..", "####..", "..##..", "..##..",
                                                "..##..", "..##..", "..##..", "######", "######"};
constexpr std::array<const char*, 5> P16 = {"###", "#.#", "###", "#..", "#.."};
constexpr std::array<const char*, 5> S16 = {"###", "#..", "###", "..#", "###"};
constexpr std::array<const char*, 5> One16 = {".#.", "##.", ".#.", ".#.", "###"};

QImage Blank(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const int frame = std::max(1, size / 32);
    painter.fillRect(0, 0, size, frame, Qt::white);
    painter.fillRect(0, size - frame, size, frame, Qt::white);
    painter.fillRect(0, 0, frame, size, Qt::white);
    painter.fillRect(size - frame, 0, frame, size, Qt::white);
    return image;
}

template <size_t Rows>
void Stamp(QImage& image, const std::array<const char*, Rows>& glyph, int left, int top)
{
    for (size_t row = 0; row < Rows; ++row)
        for (int col = 0; glyph[row][col]; ++col)
            if (glyph[row][col] == '#')
                image.setPixel(left + col, top + int(row), qRgb(255, 255, 255));
}

// 32 pixels: glyphs 6 x 10 with gaps of 2, rows 11 to 20, columns 5 to 26.
QImage Pixel32()
{
    QImage image = Blank(32);
    Stamp(image, P32, 5, 11);
    Stamp(image, S32, 13, 11);
    Stamp(image, One32, 21, 11);
    return image;
}

// 16 pixels: glyphs 3 x 5 with gaps of 1, rows 5 to 9, columns 2 to 12.
QImage Pixel16()
{
    QImage image = Blank(16);
    Stamp(image, P16, 2, 5);
    Stamp(image, S16, 6, 5);
    Stamp(image, One16, 10, 5);
    return image;
}

// Larger sizes keep the proportions of the 32-pixel design: lettering about
// ten thirty-seconds high and 22 thirty-seconds wide, centred.
QImage Drawn(int size)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(SansFamily);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(100);
    const QString text = QString::fromLatin1(Lettering);
    const QRectF ink100 = QFontMetricsF(font).tightBoundingRect(text);
    // Scale so the capitals are 10/32 of the icon high, but never wider than 24/32.
    const qreal scale = std::min(size * 10.0 / 32 / ink100.height(), size * 24.0 / 32 / ink100.width());
    font.setPixelSize(std::max(1, int(std::round(100 * scale))));
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPointF((size - ink.width()) / 2 - ink.left(), (size - ink.height()) / 2 - ink.top()), text);
    return image;
}

int writeIcons(const QString& path)
{
    const QDir root(path);
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon = size == 16 ? Pixel16() : size == 32 ? Pixel32() : Drawn(size);
        const QString dir = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        root.mkpath(dir);
        // The two pixel-drawn sizes hold only black and white; store them as
        // a two-colour palette image, the others in full colour.
        const QImage stored = size <= 32 ? icon.convertToFormat(QImage::Format_Indexed8, {qRgb(0, 0, 0), qRgb(255, 255, 255)})
                                         : icon.convertToFormat(QImage::Format_RGB888);
        if (!stored.save(root.filePath(dir + QStringLiteral("/orbelin.png")), "PNG")) {
            std::fprintf(stderr, "cannot write the %d px icon\n", size);
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, "ICON_DIRECTORY", writeIcons);
}
