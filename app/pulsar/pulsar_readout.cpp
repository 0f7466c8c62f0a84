#include "app/pulsar/pulsar_readout.h"

#include "app/pulsar/chart_units.h"
#include "app/pulsar/locale_numbers.h"
#include "physics/constraints.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

QString SymbolOf(const std::string& key)
{
    const Constraint* c = ConstraintWithKey(key.c_str());
    return c ? QString::fromUtf8(c->symbol) : QString::fromStdString(key);
}

// Why there are no masses, in the installed translation; a reason the
// window has no words for yet is given as the solver put it.
QString FailureText(const MassSolution& solution)
{
    if (!solution.failure)
        return QString::fromStdString(solution.error);
    const SolutionFailure& f = *solution.failure;
    const KeyPair pair{f.keys[0], f.keys[1]};
    switch (f.kind) {
    case SolutionFailure::Kind::UnusableOrbit:
        return QCoreApplication::translate(
            "PulsarReadout", "Die Bahn ist nicht brauchbar: PB muss eine positive Zahl sein und die Exzentrizität unter 1 liegen.");
    case SolutionFailure::Kind::PairNotMeasured:
        //: %1 is a pair of effects by their symbols.
        return QCoreApplication::translate("PulsarReadout", "%1 sind nicht zwei gemessene Effekte dieses Systems.")
            .arg(PairText(pair));
    case SolutionFailure::Kind::TooFewEffects:
        return QCoreApplication::translate("PulsarReadout",
                                           "Weniger als zwei gemessene post-Kepler-Effekte: die Massen sind nicht zu finden.");
    case SolutionFailure::Kind::DecayPairsOnlyOnRequest:
        //: %1 is a pair of effects by their symbols, the orbital decay first.
        return QCoreApplication::translate("PulsarReadout",
                                           "Nur %1 sind gemessen: der Bahnzerfall bildet ein Paar nur, wenn es unter "
                                           "„Massen aus“ gewählt ist, denn der beobachtete Zerfall enthält auch "
                                           "Bewegungsterme.")
            .arg(PairText(pair));
    case SolutionFailure::Kind::PairDoesNotCross:
        //: %1 is a pair of effects by their symbols.
        return QCoreApplication::translate("PulsarReadout", "Die Kurven von %1 schneiden sich im durchsuchten Bereich nicht.")
            .arg(PairText(pair));
    case SolutionFailure::Kind::NoPairCrosses:
        return QCoreApplication::translate("PulsarReadout",
                                           "Keine zwei gemessenen Kurven schneiden sich im durchsuchten Bereich.");
    }
    return QString::fromStdString(solution.error);
}

} // namespace

QString PairText(const KeyPair& pair)
{
    //: Two effects whose loci give the masses, by their symbols.
    return QCoreApplication::translate("PulsarReadout", "%1 und %2").arg(SymbolOf(pair[0]), SymbolOf(pair[1]));
}

QString SigmasText(long double deviation, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    const QString count = plain.toString(static_cast<double>(std::fabs(deviation)), 'f', DeviationDecimals(deviation));
    // A true minus: a hyphen beside the readout's words reads as a dash.
    const bool below = std::signbit(deviation) && count.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return (below ? QStringLiteral("\u2212") : QStringLiteral("+")) + count + QStringLiteral("σ");
}

QString VerdictMark(Verdict verdict)
{
    switch (verdict) {
    case Verdict::GivesMasses: return QStringLiteral("●");
    case Verdict::Agrees: return QStringLiteral("≈");
    case Verdict::Disagrees: return QStringLiteral("≠");
    case Verdict::NotATestYet: return QStringLiteral("○");
    }
    return {};
}

namespace {

// From which span of timing an effect that is not yet a test becomes one:
// "; ein Test nach etwa 26 Jahren Messzeit", or what keeps it from ever
// becoming one.
QString OnsetText(const TestOnset& onset, const QLocale& locale)
{
    if (onset.fromYears) {
        const long double years = *onset.fromYears;
        // Two digits: a projection says no more.
        const QString number = years < 10 ? locale.toString(double(years), 'f', 1)
                                          : locale.toString(double(std::round(years)), 'f', 0);
        //: %1 is a number of years, "26".
        return QCoreApplication::translate("PulsarReadout", "; ein Test nach etwa %1 Jahren Messzeit").arg(number);
    }
    if (onset.fromSpanFactor)
        //: %1 is how many times the timing so far, "2.6".
        return QCoreApplication::translate("PulsarReadout", "; ein Test nach etwa dem %1-Fachen der bisherigen Messzeit")
            .arg(locale.toString(double(*onset.fromSpanFactor), 'f', *onset.fromSpanFactor < 10 ? 1 : 0));
    return onset.floorKind == TestOnset::Floor::KinematicTerms
               ? QCoreApplication::translate("PulsarReadout",
                                             "; durch Messzeit allein nie ein Test: die Unsicherheit der "
                                             "Bewegungsterme (Galaxis, Entfernung) bleibt")
               : QCoreApplication::translate("PulsarReadout",
                                             "; durch Messzeit allein nie ein Test: die Unsicherheit der "
                                             "Vorhersage bleibt");
}

// A test's line: its verdict, and the numbers it rests on.
ReadoutLine TestLine(const EffectTest& test, const QLocale& locale, const SpanReport& span)
{
    const QString symbol = SymbolOf(test.key);
    const std::optional<Verdict> verdict = VerdictOf(test);
    const std::optional<long double> deviation = Deviation(test);
    const QString ratio = ValueWithSigma(test.ratio->value, test.ratio->sigma, locale);
    const auto marked = [&](const QString& text) { return VerdictMark(*verdict) + QLatin1Char(' ') + text; };
    if (verdict == Verdict::NotATestYet) {
        const Constraint* c = ConstraintWithKey(test.key.c_str());
        const QString unit = c && c->parameter ? UnitText(Parameters[static_cast<std::size_t>(*c->parameter)].unit) : QString();
        const auto withUnit = [&](const QString& number) { return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit; };
        //: An effect the measurement cannot yet tell from none: %1 its symbol, %2 general relativity's
        //: prediction, %3 the combined sigma, %4 the number of sigmas (3).
        return {marked(QCoreApplication::translate("PulsarReadout",
                                                   "%1 noch kein Test: die Vorhersage %2 liegt weniger als %4σ von "
                                                   "null (σ = %3)")
                           .arg(symbol, withUnit(TwoDigitsText(test.predicted.value, locale)),
                                withUnit(SigmaText(*CombinedSigma(test), locale)),
                                locale.toString(static_cast<int>(NotableDeviation)))
                           + (span.onsetOf(test.key) ? OnsetText(*span.onsetOf(test.key), locale) : QString())),
                verdict};
    }
    if (verdict == Verdict::Disagrees && deviation)
        //: A test that disagrees with general relativity: %1 the effect's symbol, %2 measured / predicted with
        //: its sigma, %3 how far off in the combined sigma, "+3.5σ".
        return {marked(QCoreApplication::translate("PulsarReadout",
                                                   "%1 gemessen / vorhergesagt: %2 (%3): widerspricht, mehr als "
                                                   "Messfehler erklären; Messung oder Korrekturen prüfen")
                           .arg(symbol, ratio, SigmasText(*deviation, locale))),
                verdict};
    if (verdict == Verdict::Agrees && deviation)
        //: A test that agrees with general relativity: %1 the effect's symbol, %2 measured / predicted with its
        //: sigma, %3 how far off in the combined sigma, "−0.6σ".
        return {marked(QCoreApplication::translate("PulsarReadout",
                                                   "%1 gemessen / vorhergesagt: %2 (%3): stimmt im Rahmen der "
                                                   "Messfehler")
                           .arg(symbol, ratio, SigmasText(*deviation, locale))),
                verdict};
    //: A test of general relativity without uncertainties to judge it by: %1 the effect's symbol, %2 measured /
    //: predicted.
    return {QCoreApplication::translate("PulsarReadout", "%1 gemessen / vorhergesagt: %2").arg(symbol, ratio), {}};
}

} // namespace

std::vector<ReadoutLine> SolutionLines(const MassSolution& solution, const QLocale& locale, const SpanReport& span)
{
    if (!solution.masses) {
        //: %1 is the reason.
        return {{QCoreApplication::translate("PulsarReadout", "Keine Massen: %1").arg(FailureText(solution)), {}}};
    }
    const SolvedMasses& m = *solution.masses;
    std::vector<ReadoutLine> lines;
    //: The pulsar mass with its uncertainty, in solar masses.
    lines.push_back({QCoreApplication::translate("PulsarReadout", "Pulsar: %1 Sonnenmassen").arg(ValueWithSigma(m.pulsarMass.value, m.pulsarMass.sigma, locale)), {}});
    lines.push_back({QCoreApplication::translate("PulsarReadout", "Begleiter: %1 Sonnenmassen").arg(ValueWithSigma(m.companionMass.value, m.companionMass.sigma, locale)), {}});
    if (solution.pair)
        //: %1 names the two effects, "ω̇ und s"; every other effect is then a test.
        lines.push_back({VerdictMark(Verdict::GivesMasses) + QLatin1Char(' ')
                             + QCoreApplication::translate("PulsarReadout", "aus %1 (diese beiden geben die Massen, alle anderen sind Tests)")
                                   .arg(PairText(*solution.pair)),
                         Verdict::GivesMasses});
    for (const EffectTest& test : solution.tests)
        if (!test.usedForMasses && test.ratio)
            lines.push_back(TestLine(test, locale, span));
    if (!m.holdsWithinSigma)
        lines.push_back({QCoreApplication::translate("PulsarReadout", "Achtung: die Unsicherheiten gelten hier nicht in erster Ordnung"), {}});
    for (const QString& line : KinematicLines(solution.kinematic, locale))
        lines.push_back({line, {}});
    return lines;
}

QString SolutionText(const MassSolution& solution, const QLocale& locale)
{
    QStringList texts;
    for (const ReadoutLine& line : SolutionLines(solution, locale))
        texts << line.text;
    return texts.join(QLatin1Char('\n'));
}

QStringList KinematicLines(const KinematicCorrection& kinematic, const QLocale& locale)
{
    // Decays in units of 1e-12, as timing papers quote them.
    const auto decay = [&](const Estimate& e) { return ValueWithSigma(e.value * 1e12L, e.sigma * 1e12L, locale); };
    const QString unit = QStringLiteral("× ") + PowerOfTenText(-12);
    QStringList lines;
    if (const auto& t = kinematic.terms) {
        //: The orbital decay's terms in units of 1e-12 s/s: %4 is that unit, "× 10⁻¹²"; observed, Shklovskii, Galactic.
        lines << QCoreApplication::translate("PulsarReadout", "Ṗb (%4): beobachtet %1, Shklovskii %2, galaktisch %3")
                     .arg(decay(t->observed), decay(t->shklovskii), decay(t->galactic), unit);
        if (const std::optional<Estimate>& loss = kinematic.massLoss) {
            // Some 1e-17, five powers of ten below the decay's unit: in a unit
            // of its own, so that its digits do not drown in zeros.
            const int exponent = loss->value != 0 ? int(std::floor(std::log10(std::fabs(double(loss->value))))) : -12;
            const long double scale = std::pow(10.0L, -exponent);
            //: Beyond first order: the orbit's lengthening by the pulsar's spin-down mass loss, subtracted too; %2 is
            //: its unit, "× 10⁻¹⁷".
            lines << QCoreApplication::translate("PulsarReadout", "Ṗb Massenverlust des Pulsars: %1 %2")
                         .arg(ValueWithSigma(loss->value * scale, loss->sigma * scale, locale),
                              QStringLiteral("× ") + PowerOfTenText(exponent));
        }
        lines << (kinematic.subtracted
                      //: The intrinsic decay that is compared with general relativity: %2 is its unit, "× 10⁻¹²".
                      ? QCoreApplication::translate("PulsarReadout", "Ṗb intrinsisch (verglichen): %1 %2").arg(decay(t->intrinsic), unit)
                      : QCoreApplication::translate("PulsarReadout", "Ṗb wie beobachtet verglichen"));
        //: The distance the terms use, kiloparsecs.
        lines << QCoreApplication::translate("PulsarReadout", "Entfernung: %1 kpc")
                     .arg(ValueWithSigma(t->distance.value, t->distance.sigma, locale));
    }
    if (kinematic.kinematicDistance)
        //: The distance at which the intrinsic decay equals general relativity's, kiloparsecs.
        lines << QCoreApplication::translate("PulsarReadout", "Kinematische Entfernung: %1 kpc")
                     .arg(ValueWithSigma(kinematic.kinematicDistance->value, kinematic.kinematicDistance->sigma, locale));
    for (std::size_t r = 1; r < kinematic.kinematicDistances.size(); ++r)
        //: A farther distance at which the intrinsic decay also equals general relativity's, kiloparsecs.
        lines << QCoreApplication::translate("PulsarReadout", "Kinematische Entfernung, weitere Lösung: %1 kpc")
                     .arg(ValueWithSigma(kinematic.kinematicDistances[r].value, kinematic.kinematicDistances[r].sigma,
                                         locale));
    return lines;
}

QString PointerText(MassPoint masses, long double massesPerPixel, const QLocale& locale)
{
    const int decimals
        = std::clamp(static_cast<int>(std::ceil(-std::log10(static_cast<double>(std::max(massesPerPixel, 1e-15L))))), 0, 12);
    return QCoreApplication::translate("PulsarReadout", "Pulsar: %1 Sonnenmassen, Begleiter: %2 Sonnenmassen")
        .arg(locale.toString(static_cast<double>(masses.m1), 'f', decimals),
             locale.toString(static_cast<double>(masses.m2), 'f', decimals));
}
