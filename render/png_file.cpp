#include "render/png_file.h"

#include <QBuffer>
#include <QColorSpace>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

QByteArray qtPng(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return png;
}

void appendBigEndian(QByteArray& out, std::uint32_t value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

// Length, type, data and the CRC of type and data.
void appendChunk(QByteArray& out, const char (&type)[5], const unsigned char* data, std::size_t size)
{
    appendBigEndian(out, std::uint32_t(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto* checked = reinterpret_cast<const Bytef*>(out.constData() + start);
    appendBigEndian(out, std::uint32_t(crc32(0, checked, uInt(size + 4))));
}

// IHDR: width, height, 8 bits, colour type 2 (RGB), deflate, adaptive
// filtering (the method; each row names its filter), no interlace.
void appendHeader(QByteArray& out, const QImage& image)
{
    QByteArray header;
    appendBigEndian(header, std::uint32_t(image.width()));
    appendBigEndian(header, std::uint32_t(image.height()));
    header.append("\x08\x02\x00\x00\x00", 5);
    appendChunk(out, "IHDR", reinterpret_cast<const unsigned char*>(header.constData()), std::size_t(header.size()));
}

// pHYs in pixels per metre, as QImage's writer keeps the resolution.
void appendResolution(QByteArray& out, const QImage& image)
{
    if (image.dotsPerMeterX() <= 0 || image.dotsPerMeterY() <= 0)
        return;
    QByteArray resolution;
    appendBigEndian(resolution, std::uint32_t(image.dotsPerMeterX()));
    appendBigEndian(resolution, std::uint32_t(image.dotsPerMeterY()));
    resolution.append('\x01'); // the unit is the metre
    appendChunk(out, "pHYs", reinterpret_cast<const unsigned char*>(resolution.constData()),
                std::size_t(resolution.size()));
}

// Rows [first, end) as PNG stores them: each a filter byte 2 (Up: every byte
// less the one above it) and its RGB bytes; above the first row, black, which
// leaves it unfiltered.
std::vector<unsigned char> filteredRows(const QImage& image, int first, int end)
{
    const int width = image.width();
    const std::size_t rowBytes = std::size_t(width) * 3 + 1;
    std::vector<unsigned char> rows(rowBytes * std::size_t(end - first));
    const std::vector<QRgb> black(first == 0 ? std::size_t(width) : 0, 0);
    unsigned char* byte = rows.data();
    for (int y = first; y < end; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* above = y == 0 ? black.data() : reinterpret_cast<const QRgb*>(image.constScanLine(y - 1));
        *byte++ = 2;
        for (int x = 0; x < width; ++x, byte += 3) {
            byte[0] = static_cast<unsigned char>(qRed(pixels[x]) - qRed(above[x]));
            byte[1] = static_cast<unsigned char>(qGreen(pixels[x]) - qGreen(above[x]));
            byte[2] = static_cast<unsigned char>(qBlue(pixels[x]) - qBlue(above[x]));
        }
    }
    return rows;
}

// One band of rows, deflated on its own so that the bands of a large chart
// can be deflated side by side; primed with the 32 kB of rows before it, as
// one stream would be, so the file stays as small. Raw deflate data that
// ends on a byte (a sync flush; the last band finishes the stream), and the
// Adler-32 of its bytes for the stream's trailer.
struct DeflatedBand {
    std::vector<unsigned char> data;
    uLong adler = 0;
    std::size_t length = 0;
    bool ok = false;
};

DeflatedBand deflateBand(const QImage& image, int first, int end, bool last)
{
    constexpr std::size_t Window = 32768;
    constexpr int RowsAtOnce = 8; // a few rows at a time keep the band's bytes in the cache
    const std::size_t rowBytes = std::size_t(image.width()) * 3 + 1;
    DeflatedBand band;
    band.length = rowBytes * std::size_t(end - first);
    band.adler = adler32(0, nullptr, 0);
    z_stream stream{};
    if (deflateInit2(&stream, ChartPngLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return band;
    if (first > 0) {
        const int primers = int(std::min<std::size_t>(std::size_t(first), (Window + rowBytes - 1) / rowBytes));
        const std::vector<unsigned char> before = filteredRows(image, first - primers, first);
        const std::size_t size = std::min(Window, before.size());
        deflateSetDictionary(&stream, before.data() + before.size() - size, uInt(size));
    }
    band.data.resize(deflateBound(&stream, uLong(band.length)) + 16);
    stream.next_out = band.data.data();
    stream.avail_out = uInt(band.data.size());
    int result = Z_OK;
    for (int y = first; y < end && result == Z_OK; y += RowsAtOnce) {
        const int until = std::min(end, y + RowsAtOnce);
        const std::vector<unsigned char> rows = filteredRows(image, y, until);
        band.adler = adler32(band.adler, rows.data(), uInt(rows.size()));
        stream.next_in = const_cast<Bytef*>(rows.data());
        stream.avail_in = uInt(rows.size());
        result = deflate(&stream, until < end ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH);
        if (stream.avail_in != 0 || stream.avail_out == 0)
            result = Z_BUF_ERROR;
    }
    band.ok = last ? result == Z_STREAM_END : result == Z_OK;
    band.data.resize(band.data.size() - stream.avail_out);
    deflateEnd(&stream);
    return band;
}

// The zlib header for deflate with a 32 kB window at the lean path's level.
void appendZlibHeader(QByteArray& out)
{
    const unsigned cmf = 0x78;
    const unsigned levelBits = ChartPngLevel == 1 ? 0 : ChartPngLevel < 6 ? 1 : ChartPngLevel == 6 ? 2 : 3;
    unsigned flg = levelBits << 6;
    flg += 31 - (cmf * 256 + flg) % 31;
    out.append(char(cmf));
    out.append(char(flg));
}

// The image data as one IDAT chunk: one zlib stream, its bands deflated side
// by side. The bands depend on the image's height alone, so that the same
// chart gives the same file on any machine. Bands of 64 rows or more: each
// is primed with the 32 kB before it, which costs about as much as deflating
// a dozen rows of a chart; eight bands write a window's chart in about half
// the time four take.
bool appendImageData(QByteArray& out, const QImage& image)
{
    constexpr int RowsPerBand = 64, MostBands = 8;
    const int bands = std::clamp(image.height() / RowsPerBand, 1, MostBands);
    std::vector<DeflatedBand> deflated(static_cast<std::size_t>(bands));
    const auto deflateOne = [&](int i) {
        const int first = image.height() * i / bands, end = image.height() * (i + 1) / bands;
        deflated[std::size_t(i)] = deflateBand(image, first, end, i == bands - 1);
    };
    {
        std::vector<std::jthread> helpers;
        for (int i = 1; i < bands; ++i)
            helpers.emplace_back(deflateOne, i);
        deflateOne(0);
    }

    const qsizetype lengthAt = out.size();
    appendBigEndian(out, 0); // the chunk's length, once known
    out.append("IDAT", 4);
    appendZlibHeader(out);
    uLong adler = deflated.front().adler;
    for (std::size_t i = 0; i < deflated.size(); ++i) {
        const DeflatedBand& band = deflated[i];
        if (!band.ok)
            return false;
        out.append(reinterpret_cast<const char*>(band.data.data()), qsizetype(band.data.size()));
        if (i > 0)
            adler = adler32_combine(adler, band.adler, z_off_t(band.length));
    }
    appendBigEndian(out, std::uint32_t(adler));
    const auto length = std::uint32_t(out.size() - lengthAt - 8);
    for (int i = 0; i < 4; ++i)
        out[lengthAt + i] = char(length >> (24 - 8 * i));
    const auto* checked = reinterpret_cast<const Bytef*>(out.constData() + lengthAt + 4);
    appendBigEndian(out, std::uint32_t(crc32(0, checked, uInt(length + 4))));
    return true;
}

bool takesTheLeanPath(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 && !image.colorSpace().isValid() && image.textKeys().isEmpty();
}

} // namespace

QByteArray PngFile(const QImage& image)
{
    if (image.isNull())
        return {};
    if (!takesTheLeanPath(image))
        return qtPng(image);

    QByteArray out;
    out.append("\x89PNG\r\n\x1a\n", 8);
    appendHeader(out, image);
    appendResolution(out, image);

    if (!appendImageData(out, image))
        return {};
    appendChunk(out, "IEND", nullptr, 0);
    return out;
}
