#include "params/par_reader.h"

#include "params/constants.h"
#include "params/derived_parameters.h"
#include "params/par_line.h"
#include "params/parameter_domain.h"
#include "params/text_fault.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace par_reading {

namespace {

// A value a fit writes for a parameter it did not fit; with no uncertainty
// it says nothing about the masses.
struct Placeholder {
    ParameterId id;
    long double value;
};
constexpr Placeholder Placeholders[] = {
    {ParameterId::TimeDilation, 0},         {ParameterId::OrthometricAmplitude, 0},
    {ParameterId::OrthometricH4, 0},        {ParameterId::OrthometricRatio, 1},
    {ParameterId::CompanionMass, 0},        {ParameterId::ShapiroShape, 0},
    {ParameterId::ShapiroShapeLog, 0},      {ParameterId::OrbitalPeriodDecay, 0},
    {ParameterId::PeriastronAdvance, 0},    {ParameterId::SemiMajorAxisChange, 0},
    {ParameterId::TotalMass, 0},
};

std::string formatNumber(long double x)
{
    // to_chars, unlike printf, keeps "." whatever the process locale.
    char text[48];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 10).ptr;
    return std::string(text, end);
}

std::string upperCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

// A DDGR fit writes general relativity's decay as PBDOT and the observed
// decay's excess over it as XPBDOT: the observed decay is their sum.
void addExcessDecay(BinarySystem& system, const std::optional<Measurement>& excess, std::vector<std::string>& notes)
{
    std::optional<Measurement>& decay = system[ParameterId::OrbitalPeriodDecay];
    if (!excess || !decay || !SameKey(system.binaryModel, "DDGR"))
        return;
    decay = Measurement{decay->value + excess->value, std::hypot(decay->sigma, excess->sigma)};
    notes.push_back("BINARY DDGR: the observed PBDOT is the model's PBDOT plus XPBDOT.");
}

} // namespace

std::optional<ParFileError> Reader::readLine(std::string_view text, int line)
{
    const std::optional<ParLineFields> fields = SplitParLine(text);
    if (!fields)
        return std::nullopt;
    std::string* name = nullptr;
    if (SameKey(fields->key, "PSRJ"))
        name = &psrj_;
    else if (SameKey(fields->key, "PSR"))
        name = &psr_;
    else if (SameKey(fields->key, "BINARY"))
        name = &binary_;
    else if (SameKey(fields->key, "UNITS"))
        name = &units_;
    const bool epoch = SameKey(fields->key, "START") || SameKey(fields->key, "FINISH");
    const std::optional<ParameterId> id = FindParameter(fields->key);
    std::optional<ParameterLine>* other = !name && !id ? otherLine(fields->key) : nullptr;
    if (!name && !id && !epoch && !other && !AstrometryReader::Reads(fields->key))
        return std::nullopt; // a line the diagram does not need

    // What a line the diagram reads holds may reach a chart's text, the JSON
    // report or a terminal: checked here, once, for all of them.
    if (const std::optional<TextFault> bad = FindTextFault(text)) {
        const std::string reason = "the " + upperCase(fields->key) + " line " + DescribeTextFault(*bad);
        return fault(line, bad->kind == TextFault::Kind::NotUtf8 ? "not a text file: " + reason : reason);
    }
    if (epoch)
        return readEpoch(*fields, line, SameKey(fields->key, "START") ? start_ : finish_);
    if (other)
        return readOther(*other, *fields, line);
    if (std::optional<std::string> reason; !name && !id && astrometry_.take(*fields, line, reason))
        return reason ? std::optional(fault(line, *reason)) : std::nullopt;
    if (name) {
        *name = std::string(fields->value);
        return std::nullopt;
    }
    return readParameter(*id, *fields, line);
}

// START and FINISH, the span of the arrival times, MJD.
std::optional<ParFileError> Reader::readEpoch(const ParLineFields& fields, int line, std::optional<long double>& epoch)
{
    const std::string key = upperCase(fields.key);
    if (epoch)
        return fault(line, key + " given twice");
    const std::optional<long double> mjd = ParseParNumber(fields.value);
    // Radio timing began in the 1960s (MJD 37000); a date far past our time
    // is no span either.
    if (!mjd || !(*mjd > 30000 && *mjd < 100000))
        return fault(line, key + ": \"" + std::string(fields.value) + "\" is no MJD of an arrival time");
    epoch = *mjd;
    return std::nullopt;
}

std::optional<ParameterLine>* Reader::otherLine(std::string_view key)
{
    if (SameKey(key, "FB0"))
        return &orbitalFrequency_;
    if (SameKey(key, "FB1"))
        return &orbitalFrequencyChange_;
    if (SameKey(key, "MASS_Q"))
        return &massRatio_;
    return nullptr;
}

std::optional<ParFileError> Reader::readOther(std::optional<ParameterLine>& slot, const ParLineFields& fields, int line)
{
    const std::string key(fields.key);
    if (slot)
        return fault(line, key + " given twice (first on line " + std::to_string(slot->line) + " as " + slot->key + ")");
    if (fields.value.empty())
        return fault(line, key + " has no value");
    ParameterLine read{{}, line, key, false};
    if (auto error = readNumbers(fields, line, read))
        return error;
    slot = read;
    return std::nullopt;
}

std::optional<ParFileError> Reader::readNumbers(const ParLineFields& fields, int line, ParameterLine& read) const
{
    const std::string key(fields.key);
    const std::optional<long double> value = ParseParNumber(fields.value);
    if (!value)
        return fault(line, key + ": cannot read \"" + std::string(fields.value) + "\" as a number");
    if (auto why = ParNumberFault(key, fields.value, *value, ParNumberRole::Value))
        return fault(line, *why);
    read.measurement.value = *value;
    if (!fields.uncertainty.empty()) {
        const std::optional<long double> sigma = ParseParNumber(fields.uncertainty);
        if (!sigma)
            return fault(line, key + ": cannot read the uncertainty \"" + std::string(fields.uncertainty) + "\" as a number");
        if (auto why = ParNumberFault(key, fields.uncertainty, *sigma, ParNumberRole::Uncertainty))
            return fault(line, *why);
        read.measurement.sigma = *sigma;
    }
    return std::nullopt;
}

std::optional<ParFileError> Reader::readParameter(ParameterId id, const ParLineFields& fields, int line)
{
    const ParameterFacts& facts = FactsOf(id);
    const std::string key(fields.key);
    std::optional<ParameterLine>& slot = (*this)[id];
    if (slot)
        return fault(line, key + " given twice (first on line " + std::to_string(slot->line) + " as " + slot->key + ")");
    if (fields.value.empty())
        return fault(line, key + " has no value");

    ParameterLine read{{}, line, key, false};
    if (id == ParameterId::ShapiroShape && SameKey(fields.value, "KIN")) {
        read.sineFromKin = true;
        slot = read;
        return std::nullopt;
    }
    if (auto error = readNumbers(fields, line, read))
        return error;

    // Some files write PBDOT and XDOT in units of 1e-12, others absolutely;
    // no rate of this kind comes near 1e-7, so larger numbers are the former.
    // Value and uncertainty are told apart on their own.
    // The unit is written out only for a note: most files give these rates
    // absolutely, and writing a long double costs more than reading its line.
    if (facts.smallUnit > 0) {
        if (std::fabs(read.measurement.value) > 1e-7L) {
            read.measurement.value *= facts.smallUnit;
            notes_.push_back(std::string(facts.key) + ": the value is read in units of " +
                             formatNumber(facts.smallUnit) + ".");
        }
        if (read.measurement.sigma > 1e-7L) {
            read.measurement.sigma *= facts.smallUnit;
            notes_.push_back(std::string(facts.key) + ": the uncertainty is read in units of " +
                             formatNumber(facts.smallUnit) + ".");
        }
    }
    slot = read;
    return std::nullopt;
}

void Reader::dropPlaceholders()
{
    for (const Placeholder& placeholder : Placeholders) {
        std::optional<ParameterLine>& slot = (*this)[placeholder.id];
        if (slot && !slot->sineFromKin && !slot->measurement.IsMeasured()
            && slot->measurement.value == placeholder.value) {
            notes_.push_back(slot->key + " " + formatNumber(placeholder.value)
                                   + " with no uncertainty is a placeholder, not a measurement: left out.");
            slot.reset();
        }
    }
}

std::optional<ParFileError> Reader::derive()
{
    auto& eccentricity = (*this)[ParameterId::Eccentricity];
    const auto& eps1 = (*this)[ParameterId::Eps1];
    const auto& eps2 = (*this)[ParameterId::Eps2];
    if (!eccentricity && eps1 && eps2) {
        eccentricity = ParameterLine{EccentricityFromLaplaceLagrange(eps1->measurement, eps2->measurement),
                                     eps1->line, "ECC (from EPS1, EPS2)", false};
        notes_.push_back("ECC = sqrt(EPS1^2 + EPS2^2), from the ELL1 parameters.");
    }

    auto& sine = (*this)[ParameterId::ShapiroShape];
    const auto& inclination = (*this)[ParameterId::Inclination];
    if (sine && sine->sineFromKin && !inclination)
        return fault(sine->line, sine->key + " KIN, but the file has no KIN line");
    if ((!sine || sine->sineFromKin) && inclination) {
        const long double kin = inclination->measurement.value;
        const int line = sine ? sine->line : inclination->line;
        if (const std::optional<DomainFault> why = ParameterDomainFault(ParameterId::Inclination, kin))
            return fault(line, (sine ? sine->key + " KIN: " : std::string()) + inclination->key + " = "
                                   + formatNumber(kin) + " " + DescribeDomainFault(*why));
        sine = ParameterLine{SiniFromInclination(inclination->measurement), line, "SINI (from KIN)", false};
        notes_.push_back("SINI = sin(KIN), from KIN.");
    }
    const auto& shapmax = (*this)[ParameterId::ShapiroShapeLog];
    if (!sine && shapmax) {
        sine = ParameterLine{SiniFromShapmax(shapmax->measurement), shapmax->line, "SINI (from SHAPMAX)", false};
        notes_.push_back("SINI = 1 - exp(-SHAPMAX), from SHAPMAX.");
    }

    auto& stig = (*this)[ParameterId::OrthometricRatio];
    const auto& h3 = (*this)[ParameterId::OrthometricAmplitude];
    const auto& h4 = (*this)[ParameterId::OrthometricH4];
    if (!stig && h3 && h4 && h3->measurement.value != 0) {
        stig = ParameterLine{StigFromH3H4(h3->measurement, h4->measurement), h4->line, "STIG (from H3, H4)", false};
        notes_.push_back("STIG = H4 / H3, from H3 and H4.");
    }
    return std::nullopt;
}

std::optional<ParFileError> Reader::checkRanges()
{
    // A value worked out from others (STIG as H4 / H3) obeys the rule every
    // value read does.
    for (const std::optional<ParameterLine>& read : parameters_)
        if (read && !read->sineFromKin)
            for (const auto& [x, role] : {std::pair{read->measurement.value, ParNumberRole::Value},
                                          std::pair{read->measurement.sigma, ParNumberRole::Uncertainty}})
                // Written out for the message only: every number written
                // cost more than reading the file.
                if (NumberFaultOf(x, role))
                    if (auto why = ParNumberFault(read->key, formatNumber(x), x, role))
                        return fault(read->line, *why);
    for (std::size_t i = 0; i < ParameterCount; ++i)
        if (const std::optional<ParameterLine>& read = parameters_[i]; read && !read->sineFromKin)
            if (const auto why = ParameterDomainFault(static_cast<ParameterId>(i), read->measurement.value))
                return fault(read->line, read->key + " = " + formatNumber(read->measurement.value) + " "
                                             + DescribeDomainFault(*why));
    return std::nullopt;
}

void Reader::deriveFromFrequency()
{
    // Some fits state the orbit by its frequency: PB = 1 / FB0, and
    // PBDOT = d(1 / FB0) / dt = -FB1 / FB0^2. A file's own PB and PBDOT win.
    if (!orbitalFrequency_ || !(orbitalFrequency_->measurement.value > 0))
        return;
    const Measurement fb0 = orbitalFrequency_->measurement;
    auto& period = (*this)[ParameterId::OrbitalPeriod];
    if (!period) {
        const long double seconds = 1 / fb0.value;
        period = ParameterLine{{seconds / constants::SecondsPerDay, fb0.sigma * seconds * seconds / constants::SecondsPerDay},
                               orbitalFrequency_->line, "PB (from FB0)", false};
        notes_.push_back("PB = 1 / FB0, from the orbital frequency.");
    }
    auto& decay = (*this)[ParameterId::OrbitalPeriodDecay];
    if (!decay && orbitalFrequencyChange_) {
        const Measurement fb1 = orbitalFrequencyChange_->measurement;
        const long double value = -fb1.value / (fb0.value * fb0.value);
        const long double sigma = std::hypot(fb1.sigma / (fb0.value * fb0.value),
                                             2 * fb1.value * fb0.sigma / (fb0.value * fb0.value * fb0.value));
        decay = ParameterLine{{value, sigma}, orbitalFrequencyChange_->line, "PBDOT (from FB0, FB1)", false};
        notes_.push_back("PBDOT = -FB1 / FB0^2, from the orbital frequency and its derivative.");
    }
}

std::variant<ParFile, ParFileError> Reader::finish()
{
    deriveFromFrequency();
    if (!(*this)[ParameterId::OrbitalPeriod])
        return fault(0, "no PB line: the orbital period is needed");
    if (!(*this)[ParameterId::ProjectedSemiMajorAxis])
        return fault(0, "no A1 line: the projected semi-major axis is needed");
    if (!(*this)[ParameterId::Eccentricity]) {
        const bool eps1 = (*this)[ParameterId::Eps1].has_value(), eps2 = (*this)[ParameterId::Eps2].has_value();
        if (eps1 != eps2)
            return fault(0, std::string(eps1 ? "EPS1 without EPS2" : "EPS2 without EPS1")
                                + ": both are needed for the eccentricity");
        if (!eps1)
            return fault(0, "no eccentricity: an ECC (or E) line, or EPS1 and EPS2, is needed");
    }
    dropPlaceholders();
    if (auto error = derive())
        return *error;
    if (auto error = checkRanges())
        return *error;

    ParFile result;
    BinarySystem& system = result.system;
    system.pulsarName = !psrj_.empty() ? psrj_ : psr_;
    system.binaryModel = binary_;
    system.timeScale = upperCase(units_);
    if (start_ && finish_) {
        if (!(*finish_ > *start_))
            return fault(0, "FINISH is not after START: the timing span is empty");
        system.startMjd = start_;
        system.finishMjd = finish_;
    }
    for (std::size_t i = 0; i < ParameterCount; ++i)
        if (parameters_[i])
            system.parameters[i] = parameters_[i]->measurement;

    result.notes = std::move(notes_);
    system.astrometry = astrometry_.finish(result.notes);
    addExcessDecay(system, astrometry_.excessDecay(), result.notes);
    if (system.timeScale == "TCB")
        result.notes.push_back("UNITS TCB: the values are read as they are; the TCB/TDB difference (about 1.55e-8, "
                               "relative) does not matter for the masses.");
    if (massRatio_) {
        system.massRatio = massRatio_->measurement;
        result.notes.push_back("MASS_Q is read as the mass ratio R = m_P / m_C.");
    }
    // Model names in any case are the same model: "ddgr" is DDGR.
    if (SameKey(system.binaryModel, "DDGR"))
        result.notes.push_back("BINARY DDGR: the fit assumes general relativity and states the masses as MTOT and M2; "
                               "its other post-Keplerian lines are what that fit predicts.");
    if (SameKey(system.binaryModel, "DDSTG"))
        result.notes.push_back("BINARY DDSTG: the fit assumes a scalar-tensor theory; its post-Keplerian lines are "
                               "read here under general relativity, and its MTOT is not used.");
    return result;
}

} // namespace par_reading
