#pragma once

#include "physics/kinematic_correction.h"

#include <string>

// What the --par --solve report says about the orbital decay's kinematic
// terms: observed, Shklovskii, Galactic and intrinsic decay, the distance and
// its source, the Galactic model, and the kinematic distance.

// Lines of English text, or "" when the file gives nothing to correct with.
std::string KinematicReportText(const KinematicCorrection& kinematic);

// The "kinematic" member's value: an object of {value, sigma} members (null
// where absent), or null when there is nothing to report.
std::string KinematicReportJson(const KinematicCorrection& kinematic);
