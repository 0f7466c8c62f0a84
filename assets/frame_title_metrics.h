#pragma once

// The sizes and places of the chart frame's words and numbers, in the
// classic chart's pixels: one definition for the generator of the stored
// axis titles and for the vector charts, which set the same words as text,
// so that both put the same letters on the same rows.
namespace frame_titles {
// The tick labels' bold digits and the axis titles' letters (digits and
// capitals about 13 pixels high).
inline constexpr int LetterPixels = 18;
// The index of M (9 pixels high) hangs two pixels below the baseline.
inline constexpr int IndexPixels = 13;
inline constexpr int IndexHeight = 9;
inline constexpr int IndexDrop = 2;
// The Sun's sign, drawn in the index's place: a ring of this stroke with this
// room on either side, and a dot in its centre.
inline constexpr double SunSignStroke = 1.3;
inline constexpr double SunSignSide = 0.8;
// The title below the chart stands on row 590 (its capitals end on row 589);
// the one left of the chart reads upwards and stands on column 19 (capitals
// from column 6). Both are centred on the chart area.
inline constexpr int BaselineBelow = 590;
inline constexpr int BaselineLeft = 19;
// The English title left of the chart is longer than the German one; at its
// face's own spacing it ran up to the tick label "2", which then read as its
// exponent. Set a little closer, it fits between the labels "1" and "2"
// (rows 197 to 368), two blank rows or more from each.
inline constexpr int EnglishLeftLength = 166;
} // namespace frame_titles
