#pragma once

#include "params/binary_parameters.h"
#include "params/binary_system.h"

// The classic digit grid's five values as a binary system in a timing
// model's units: the period from hours to days, gamma from milliseconds to
// seconds, and the decay, which the grid holds as a magnitude in 1e-12 s per
// s, as the (negative) PBDOT in s/s. The eccentricity and the periastron
// advance (degrees per year) keep their numbers. Each value carries the
// matching entry of sigmas, converted alike; a sigma of 0 marks the value as
// held fixed.
BinarySystem ClassicSystem(const BinaryParameters& values, const BinaryParameters& sigmas);
