#pragma once

#include "render/diagram_curve.h"

#include <string>
#include <vector>

// The traced curves, one per row of ChartCurves() and in its order, as CSV:
// a header "curve,index,m1,m2,x,y", then one row per point, each curve under
// its name. Masses carry 21 significant digits, so every extended value reads
// back exactly; the text does not depend on the locale.
std::string PointsCsv(const std::vector<DiagramCurve>& traced);

struct PulsarLocus;

// The loci of a pulsar's measured effects as CSV: a header
// "constraint,branch,index,m1,m2", then one row per point, each locus under
// its row key ("mass-function" for the edge of the excluded region), its
// branches numbered from 0 in the tracer's order.
std::string LociCsv(const std::vector<PulsarLocus>& loci);
