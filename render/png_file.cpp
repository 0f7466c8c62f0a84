#include "render/png_file.h"

#include <QBuffer>
#include <QColorSpace>

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstring>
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

// The rows, each as filter byte 2 (Up: the difference to the row above)
// followed by its RGB bytes, deflated as they come into IDAT chunks of the
// output buffer's size.
class ImageData {
public:
    explicit ImageData(QByteArray& out) : out_(out)
    {
        ok_ = deflateInit(&stream_, ChartPngLevel) == Z_OK;
    }
    ~ImageData() { deflateEnd(&stream_); }
    ImageData(const ImageData&) = delete;
    ImageData& operator=(const ImageData&) = delete;

    bool add(const unsigned char* row, std::size_t size) { return ok_ && deflateSome(row, size, Z_NO_FLUSH); }
    bool finish() { return ok_ && deflateSome(nullptr, 0, Z_FINISH); }

private:
    bool deflateSome(const unsigned char* data, std::size_t size, int flush)
    {
        stream_.next_in = const_cast<Bytef*>(data);
        stream_.avail_in = uInt(size);
        for (;;) {
            stream_.next_out = buffer_.data() + pending_;
            stream_.avail_out = uInt(buffer_.size() - pending_);
            const int result = deflate(&stream_, flush);
            if (result == Z_STREAM_ERROR)
                return false;
            pending_ = buffer_.size() - stream_.avail_out;
            if (pending_ == buffer_.size() || (flush == Z_FINISH && pending_ > 0)) {
                appendChunk(out_, "IDAT", buffer_.data(), pending_);
                pending_ = 0;
            }
            if (flush == Z_FINISH ? result == Z_STREAM_END : stream_.avail_in == 0 && stream_.avail_out > 0)
                return true;
        }
    }

    QByteArray& out_;
    z_stream stream_{};
    bool ok_ = false;
    std::array<unsigned char, 1 << 16> buffer_;
    std::size_t pending_ = 0;
};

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

    // The Up filter straight from two scan lines; above the first, black,
    // which leaves the first row unfiltered.
    const int width = image.width();
    const std::vector<QRgb> black(std::size_t(width), 0);
    std::vector<unsigned char> filtered(std::size_t(width) * 3 + 1);
    filtered[0] = 2; // Up
    ImageData data(out);
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* above = y == 0 ? black.data() : reinterpret_cast<const QRgb*>(image.constScanLine(y - 1));
        unsigned char* rgb = filtered.data() + 1;
        for (int x = 0; x < width; ++x, rgb += 3) {
            rgb[0] = static_cast<unsigned char>(qRed(pixels[x]) - qRed(above[x]));
            rgb[1] = static_cast<unsigned char>(qGreen(pixels[x]) - qGreen(above[x]));
            rgb[2] = static_cast<unsigned char>(qBlue(pixels[x]) - qBlue(above[x]));
        }
        if (!data.add(filtered.data(), filtered.size()))
            return {};
    }
    if (!data.finish())
        return {};
    appendChunk(out, "IEND", nullptr, 0);
    return out;
}
