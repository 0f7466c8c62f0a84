#include "cli/points_csv.h"

#include "physics/classic/curves.h"
#include "physics/pulsar_loci.h"

#include <charconv>
#include <stdexcept>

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

std::string PointsCsv(const std::vector<DiagramCurve>& traced)
{
    const auto& curves = ChartCurves();
    if (traced.size() != curves.size())
        throw std::invalid_argument("PointsCsv needs one traced curve per chart curve");
    std::string out = "curve,index,m1,m2,x,y\n";
    for (std::size_t i = 0; i < curves.size(); ++i)
        appendCurve(out, curves[i].name, traced[i]);
    return out;
}

std::string LociCsv(const std::vector<PulsarLocus>& loci)
{
    std::string out = "constraint,branch,index,m1,m2\n";
    for (const PulsarLocus& locus : loci) {
        const Constraint& constraint = *locus.effect.constraint;
        const std::string name = constraint.rowKey;
        for (std::size_t b = 0; b < locus.branches.size(); ++b) {
            const std::vector<MassPoint>& points = locus.branches[b].points;
            for (std::size_t i = 0; i < points.size(); ++i) {
                out += name + ',' + std::to_string(b) + ',' + std::to_string(i) + ',';
                appendMass(out, points[i].m1);
                out += ',';
                appendMass(out, points[i].m2);
                out += '\n';
            }
        }
    }
    return out;
}
