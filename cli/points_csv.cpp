#include "cli/points_csv.h"

#include <charconv>

namespace {

void appendMass(std::string& out, long double mass)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, mass, std::chars_format::general, 21);
    out.append(buffer, result.ptr);
}

void appendCurve(std::string& out, const char* name, const DiagramCurve& curve)
{
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        out += name;
        out += ',';
        out += std::to_string(i);
        out += ',';
        appendMass(out, curve.masses[i].m1);
        out += ',';
        appendMass(out, curve.masses[i].m2);
        out += ',';
        out += std::to_string(curve.points[i].x);
        out += ',';
        out += std::to_string(curve.points[i].y);
        out += '\n';
    }
}

} // namespace

std::string PointsCsv(const DiagramCurve& advance, const DiagramCurve& timeDilation,
                      const DiagramCurve& periodDecay)
{
    std::string out = "curve,index,m1,m2,x,y\n";
    appendCurve(out, "advance", advance);
    appendCurve(out, "time-dilation", timeDilation);
    appendCurve(out, "period-decay", periodDecay);
    return out;
}
