#pragma once

#include "params/astrometry.h"
#include "params/par_line.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The astrometric lines of a timing file, one at a time: the position, the
// proper motion, the parallax and a distance, and the DDGR model's XPBDOT.

namespace par_reading {

class AstrometryReader {
public:
    // Whether a line of this key is an astrometric one.
    static bool Reads(std::string_view key);
    // Whether the line is an astrometric one; a fault is set when its
    // numbers do not read or break the rule of number_limits.h.
    bool take(const ParLineFields& fields, int line, std::optional<std::string>& fault);
    // The astrometry gathered; notes say what was assumed.
    Astrometry finish(std::vector<std::string>& notes) const;
    // XPBDOT, s/s, when given: the observed decay's excess over general
    // relativity's in a DDGR fit.
    const std::optional<Measurement>& excessDecay() const { return excessDecay_; }

private:
    struct Angle {
        long double value = 0; // radians
        long double sigma = 0;
        bool present = false;
    };
    Angle ra_, dec_, elong_, elat_;
    std::optional<Measurement> pmra_, pmdec_, pmelong_, pmelat_, parallax_, distance_, excessDecay_;
    std::string obliquity_;
};

} // namespace par_reading
