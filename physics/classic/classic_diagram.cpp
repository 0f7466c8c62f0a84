#include "physics/classic/classic_diagram.h"

#include "params/classic_system.h"
#include "params/quantity.h"
#include "physics/classic/curves.h"

#include <algorithm>
#include <cmath>

PulsarDiagram ClassicPulsarDiagram(const BinaryParameters& values, const BinaryParameters& givenSigmas, bool bands,
                                   int samples)
{
    BinaryParameters sigmas = givenSigmas;
    for (const QuantityId q : {QuantityId::OrbitalPeriod, QuantityId::Eccentricity, QuantityId::PeriastronAdvance,
                               QuantityId::TimeDilation, QuantityId::PeriodDecay}) {
        long double& sigma = ValueOf(sigmas, q);
        if (!(sigma > 0))
            sigma = std::max(1e-30L, std::fabs(ValueOf(values, q)) * 1e-15L);
    }
    MassSolutionOptions options;
    options.massesFrom = std::array<std::string, 2>{"OMDOT", "GAMMA"};
    options.pbdotCorrection = Measurement{-GalacticCorrection * 1e-12L, 0};
    const BinarySystem drawn = ClassicSystem(values, sigmas);
    PulsarDiagram diagram = BuildPulsarDiagram(drawn, options, {ClassicMassRange, bands, false, samples, 0, 0});
    // A second solve, of the system as given: its masses' sigmas frame the crossing.
    diagram.insetRange = CrossingRange(SolveMasses(ClassicSystem(values, givenSigmas), options));
    if (diagram.insetRange)
        diagram.insetLoci = TracePulsarLoci(drawn, diagram.corrections, *diagram.insetRange, true, samples);
    return diagram;
}
