#pragma once

#include <cstdint>
#include <vector>

// A pulsar mass m1 and a companion mass m2, solar masses.
struct MassPoint {
    long double m1 = 0;
    long double m2 = 0;
    bool operator==(const MassPoint&) const = default;
};

// A traced locus: a pen colour (0xRRGGBB) and the mass pairs it passes
// through, in order; a chart joins them as a polyline.
struct MassCurve {
    std::uint32_t colour = 0;
    std::vector<MassPoint> masses;
};
