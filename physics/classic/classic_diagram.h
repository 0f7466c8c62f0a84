#pragma once

#include "params/binary_parameters.h"
#include "physics/pulsar_diagram.h"

// The classic system as the pulsar diagram traces it, for the classic
// chart's magnified crossing: every value a measurement (with a vanishing
// sigma where none is given, so that its curve is drawn), the decay less its
// galactic part as the green curve has it, the masses where the advance line
// meets the time-dilation curve, over the classic chart's masses. The
// crossing's range comes from the sigmas given alone.
PulsarDiagram ClassicPulsarDiagram(const BinaryParameters& values, const BinaryParameters& sigmas, bool bands,
                                   int samples);
