#include "params/astrometry_reader.h"

#include "params/binary_system.h"
#include "params/constants.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace par_reading {

namespace {

constexpr const char* ObliquityKey = "ECL";
constexpr const char* Keys[] = {"RAJ",    "DECJ",     "ELONG",  "LAMBDA", "ELAT", "BETA",   "PMRA",  "PMDEC", "PMELONG",
                                "PMLAMBDA", "PMELAT", "PMBETA", "PX",     "DIST", "DIST_A", "XPBDOT"};

} // namespace

bool AstrometryReader::Reads(std::string_view key)
{
    if (SameKey(key, ObliquityKey))
        return true;
    for (const char* k : Keys)
        if (SameKey(key, k))
            return true;
    return false;
}

bool AstrometryReader::take(const ParLineFields& fields, int line, std::optional<std::string>& fault)
{
    const std::string key(fields.key);
    // A number that reads and obeys the rule every number does, or nothing
    // with the fault set.
    const auto checked = [&](std::optional<long double> x, std::string_view text, ParNumberRole role) {
        if (x)
            if (std::optional<std::string> why = ParNumberFault(key, text, *x, role)) {
                fault = std::move(why);
                return std::optional<long double>();
            }
        return x;
    };
    const auto number = [&](std::string_view text, const char* what, ParNumberRole role) -> std::optional<long double> {
        const std::optional<long double> x = ParseParNumber(text);
        if (!x)
            fault = key + ": cannot read " + what + " \"" + std::string(text) + "\" as a number";
        return checked(x, text, role);
    };
    // value and uncertainty, both in the value's units
    const auto measurement = [&](std::optional<Measurement>& slot, long double smallUnit = 0) {
        const std::optional<long double> value = number(fields.value, "the value", ParNumberRole::Value);
        if (!value)
            return;
        Measurement m{*value, 0};
        if (!fields.uncertainty.empty()) {
            const std::optional<long double> sigma =
                number(fields.uncertainty, "the uncertainty", ParNumberRole::Uncertainty);
            if (!sigma)
                return;
            m.sigma = *sigma;
        }
        // XPBDOT, like PBDOT, may be written in units of 1e-12.
        if (smallUnit > 0) {
            if (std::fabs(m.value) > 1e-7L)
                m.value *= smallUnit;
            if (m.sigma > 1e-7L)
                m.sigma *= smallUnit;
        }
        slot = m;
    };
    // an angle: sexagesimal hours or degrees, or decimal degrees
    const auto angle = [&](Angle& slot, bool sexagesimal, long double unitDegrees, long double sigmaDegrees) {
        const std::optional<long double> read =
            sexagesimal ? ParseSexagesimal(fields.value) : ParseParNumber(fields.value);
        if (!read) {
            fault = key + ": cannot read \"" + std::string(fields.value) + "\" as an angle";
            return;
        }
        const std::optional<long double> value = checked(read, fields.value, ParNumberRole::Value);
        if (!value)
            return;
        Angle reading{*value * unitDegrees * constants::RadiansPerDegree, 0, true};
        if (!fields.uncertainty.empty()) {
            const std::optional<long double> sigma =
                number(fields.uncertainty, "the uncertainty", ParNumberRole::Uncertainty);
            if (!sigma)
                return;
            reading.sigma = *sigma * sigmaDegrees * constants::RadiansPerDegree;
        }
        slot = reading;
    };
    const auto is = [&](std::initializer_list<const char*> keys) {
        for (const char* k : keys)
            if (SameKey(fields.key, k))
                return true;
        return false;
    };

    if (!Reads(fields.key))
        return false;
    if (is({ObliquityKey})) {
        obliquity_ = std::string(fields.value);
        return true;
    }
    if (fields.value.empty()) {
        fault = key + " has no value";
        return true;
    }
    // RAJ in hours, its uncertainty in seconds of time; DECJ in degrees, its
    // uncertainty in arcseconds; the ecliptic angles and theirs in degrees.
    if (is({"RAJ"}))
        angle(ra_, true, 15, 15.0L / 3600);
    else if (is({"DECJ"}))
        angle(dec_, true, 1, 1.0L / 3600);
    else if (is({"ELONG", "LAMBDA"}))
        angle(elong_, false, 1, 1);
    else if (is({"ELAT", "BETA"}))
        angle(elat_, false, 1, 1);
    else if (is({"PMRA"}))
        measurement(pmra_);
    else if (is({"PMDEC"}))
        measurement(pmdec_);
    else if (is({"PMELONG", "PMLAMBDA"}))
        measurement(pmelong_);
    else if (is({"PMELAT", "PMBETA"}))
        measurement(pmelat_);
    else if (is({"PX"}))
        measurement(parallax_);
    else if (is({"DIST", "DIST_A"}))
        measurement(distance_);
    else
        measurement(excessDecay_, 1e-12L);
    (void)line;
    return true;
}

Astrometry AstrometryReader::finish(std::vector<std::string>& notes) const
{
    Astrometry a;
    if (SameKey(obliquity_, "IERS2003"))
        a.obliquityArcsec = ObliquityIers2003Arcsec;
    else if (!obliquity_.empty() && !SameKey(obliquity_, "IERS2010"))
        notes.push_back("ECL " + obliquity_ + " is not known: the IERS2010 obliquity is used.");

    if (ra_.present && dec_.present)
        a.position = SkyPosition{SkyFrame::Equatorial, ra_.value, dec_.value, ra_.sigma, dec_.sigma};
    else if (elong_.present && elat_.present)
        a.position = SkyPosition{SkyFrame::Ecliptic, elong_.value, elat_.value, elong_.sigma, elat_.sigma};

    const auto motion = [&](SkyFrame frame, const std::optional<Measurement>& lon, const std::optional<Measurement>& lat,
                            const char* keys) {
        if (!lon && !lat)
            return false;
        a.properMotion = ProperMotion{frame, lon.value_or(Measurement{}), lat.value_or(Measurement{})};
        if (!lon || !lat)
            notes.push_back(std::string("Only one of ") + keys + " is given: the other is taken as 0.");
        if ((lon && lon->sigma == 0) || (lat && lat->sigma == 0))
            notes.push_back(std::string(keys) + ": a component without an uncertainty is taken as exact (sigma 0).");
        return true;
    };
    if (!motion(SkyFrame::Equatorial, pmra_, pmdec_, "PMRA, PMDEC"))
        motion(SkyFrame::Ecliptic, pmelong_, pmelat_, "PMELONG, PMELAT");

    a.parallax = parallax_;
    a.distance = distance_;
    return a;
}

} // namespace par_reading

std::optional<long double> ParseSexagesimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long double total = 0, unit = 1;
    for (int field = 0; field < 3 && !text.empty(); ++field) {
        const std::size_t colon = text.find(':');
        const std::string_view piece = text.substr(0, colon);
        if (piece.empty() || piece.front() == '-' || piece.front() == '+')
            return std::nullopt;
        const std::optional<long double> x = ParseParNumber(piece);
        if (!x || *x < 0 || (field > 0 && *x >= 60))
            return std::nullopt;
        total += *x * unit;
        unit /= 60;
        if (colon == std::string_view::npos)
            text = {};
        else {
            text.remove_prefix(colon + 1);
            if (text.empty() || field == 2)
                return std::nullopt;
        }
    }
    if (!text.empty())
        return std::nullopt;
    return negative ? -total : total;
}

