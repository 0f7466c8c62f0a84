#include "render/diagram_curve.h"

DiagramCurve DiagramCurveOf(const MassCurve& curve)
{
    DiagramCurve drawn{curve.colour, {}, curve.masses};
    drawn.points.reserve(curve.masses.size());
    for (const MassPoint& m : curve.masses)
        drawn.points.push_back(MassToPixel(m.m1, m.m2));
    return drawn;
}

std::vector<DiagramCurve> DiagramCurvesOf(const std::vector<MassCurve>& curves)
{
    std::vector<DiagramCurve> drawn;
    drawn.reserve(curves.size());
    for (const MassCurve& curve : curves)
        drawn.push_back(DiagramCurveOf(curve));
    return drawn;
}
