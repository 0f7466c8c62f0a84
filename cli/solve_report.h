#pragma once

#include "params/quantity.h"
#include "physics/classic/mass_readout.h"

#include <array>
#include <string>

// Which of the five sigmas (indexed by QuantityId) were not given but are
// only the rounding of the value's last digit; the report names them.
using RoundedSigmas = std::array<bool, Quantities.size()>;

// What --solve prints: the masses at the crossing of the advance line and the
// time-dilation curve, the second estimate from the decay curve, and the
// predicted and measured decay with their ratio, for the given values and
// their 1-sigma uncertainties.

// For a student: one quantity a line, rounded to where the uncertainty
// makes the digits meaningful. English, like the rest of the command line.
std::string SolveReportText(const BinaryParameters& values, const BinaryParameters& sigmas,
                            const MassReadout& readout, const RoundedSigmas& rounded = {});

// For scripts: one JSON object with every number to 21 significant digits
// (each extended value reads back exactly), null where a crossing or a
// value does not exist; "sigmas_from_rounding" lists the options whose
// sigma is the value's rounding.
std::string SolveReportJson(const BinaryParameters& values, const BinaryParameters& sigmas,
                            const MassReadout& readout, const RoundedSigmas& rounded = {});
