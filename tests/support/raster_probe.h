#pragma once

#include <QImage>
#include <QRect>

#include <ostream>
#include <vector>

// The colours of the chart, as the layout gives them.
namespace colour {
inline constexpr QRgb White = qRgb(255, 255, 255);
inline constexpr QRgb FineGrey = qRgb(184, 184, 184);
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb FieldGrey = qRgb(212, 212, 212);
inline constexpr QRgb Blue = qRgb(0x00, 0x00, 0xFF);
inline constexpr QRgb Red = qRgb(0xFF, 0x00, 0x00);
inline constexpr QRgb Green = qRgb(0x00, 0x80, 0x00);
} // namespace colour

// One pixel and the colour it should have, for tables of cases.
struct Probe {
    const char* what;
    int x;
    int y;
    QRgb colour;
};

inline std::ostream& operator<<(std::ostream& os, const Probe& p)
{
    return os << p.what << " (" << p.x << ", " << p.y << ")";
}

// A rectangle of pixels, edges included; empty when nothing was found.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool empty() const { return right < left; }
    bool operator==(const PixelBox&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const PixelBox& b)
{
    if (b.empty())
        return os << "(no pixels)";
    return os << "columns " << b.left << ".." << b.right << ", rows " << b.top << ".." << b.bottom;
}

// Pixels of the image as 0xFFRRGGBB, so they compare with qRgb() values.
inline QRgb pixelAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) | 0xFF000000u;
}

// The box around all pixels in the area whose colour is not the background.
PixelBox InkBox(const QImage& image, const QRect& area, QRgb background);

// The box around all pixels of the given colour in the whole image.
PixelBox ColourBox(const QImage& image, QRgb colour);

// Number of pixels of the given colour in the area (whole image by default).
int CountColour(const QImage& image, QRgb colour);
int CountColour(const QImage& image, QRgb colour, const QRect& area);

// The box of the 4-connected patch of non-background pixels that contains
// the seed.
PixelBox PatchBox(const QImage& image, QPoint seed, QRgb background);

// Maximal runs of non-background pixels along a line of pixels, as the
// indices of their first and last pixel.
struct InkRun {
    int first;
    int last;
};
std::vector<InkRun> InkRunsInRow(const QImage& image, int row, int fromColumn, int toColumn,
                              QRgb background);
std::vector<InkRun> InkRunsInColumn(const QImage& image, int column, int fromRow, int toRow,
                                 QRgb background);

// The largest difference of any channel (alpha too) between two images of one size.
int LargestChannelDifference(const QImage& a, const QImage& b);
