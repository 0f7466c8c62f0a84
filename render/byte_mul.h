#pragma once

#include <QRgb>

// x * a / 255 for each of the four bytes of a premultiplied pixel, rounded
// as QPainter rounds, so that a blend written here leaves its pixels.
inline QRgb ByteMul(QRgb x, uint a)
{
    QRgb t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}
