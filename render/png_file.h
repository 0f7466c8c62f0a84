#pragma once

#include <QByteArray>
#include <QImage>

// The PNG file of a chart. Charts are opaque RGB32 rasters of few colours in
// long runs, for which QImage's writer (an adaptive filter for every row, zlib
// at level 6) spends most of a chart file's time on little gain: these are
// written as 8-bit RGB with the Up filter on every row at a low zlib level,
// a chart in up to eight bands of 64 rows or more deflated side by side, with the
// same pixels, the same resolution and about the same size. Any other
// image (an alpha channel, another format, a colour space or text to keep)
// goes to QImage's writer. Empty if the image is null or cannot be encoded.
QByteArray PngFile(const QImage& image);

// The zlib level of the lean path, the highest of zlib's fast levels (no lazy
// matching): a Double Pulsar chart comes out 4 % smaller than QImage's file in
// a quarter of its processor time; the classic panel, whose grid the slower
// levels find more repeats in, a third larger (20 kB instead of 15 kB).
inline constexpr int ChartPngLevel = 3;
