#pragma once

#include <QPainter>

#include <functional>

// Runs paint on a painter whose every drawing goes to target as it is, but
// whose texts become the outlines of their glyphs, filled as the text would
// be, with the text itself laid over them fully transparent. A file painted
// so looks the same wherever it is shown, whichever faces the machine has,
// and its words can still be searched and selected. target must be active;
// its state is as paint left it when this returns.
void PaintWithOutlinedText(QPainter& target, const std::function<void(QPainter&)>& paint);
