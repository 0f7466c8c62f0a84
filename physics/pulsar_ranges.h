#pragma once

#include "params/binary_system.h"
#include "physics/mass_range.h"
#include "physics/mass_solution.h"

#include <optional>

// The two ranges of masses a pulsar's diagram opens on, from its solved
// masses alone.

// A square range with round ticks that holds the crossing and enough of the
// loci around it to show how they meet: 0 to 3 solar masses for a double
// neutron star, less where the companion is a light white dwarf.
MassRange DefaultPulsarRange(const BinarySystem& system, const MassSolution& solution);

// The crossing view, shared by the inset, the window's zoom to the crossing
// and orbelin-chart's --view crossing: CrossingSigmas of each mass's own
// sigma either side of it (the 3-sigma region, and a margin to see the
// bands leave it), so that the bands of the loci that give the masses fill
// it and a test that agrees within its sigma passes through it; never below
// 0. Masses without sigmas (stated by a DDGR model, or a classic chart
// without uncertainties) get a twentieth of their size. Nothing without
// masses.
inline constexpr long double CrossingSigmas = 3.5;
std::optional<MassRange> CrossingRange(const MassSolution& solution);
