#pragma once

#include "physics/curves.h"

#include <string>

// The three traced curves as CSV: a header "curve,index,m1,m2,x,y", then one
// row per point of the advance line, the time-dilation curve and the
// period-decay curve, in that order. Masses carry 21 significant digits, so
// every extended value reads back exactly; the text does not depend on the
// locale.
std::string PointsCsv(const DiagramCurve& advance, const DiagramCurve& timeDilation,
                      const DiagramCurve& periodDecay);
