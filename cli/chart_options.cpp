#include "cli/chart_options.h"

#include "reports/catalogue_database.h"
#include "reports/catalogue_table.h"
#include "files/output_files.h"
#include "reports/raw_arguments.h"
#include "params/number_limits.h"
#include "params/quantity_text.h"
#include "params/text_fault.h"
#include "physics/constraints.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const char* const Description =
    "Draws the mass-mass diagram of the binary pulsar PSR 1913+16 without a window,\n"
    "and reads the masses off it; with --par, solves the masses of any binary pulsar\n"
    "from its timing-parameter file, tests every relativistic effect it measures,\n"
    "and draws its chart with a legend, the excluded region and, on request, an inset.\n"
    "For the chart and --points each quantity must lie on the grid of its four\n"
    "digits; with --solve alone it may be any decimal. The defaults are the measured\n"
    "values. Uncertainties take any non-negative decimal. Every number, of an\n"
    "option or of a par file, is 0 or of a magnitude from 1e-30 to 1e30.\n"
    "Exit codes: 0 done, 1 a file could not be written, 2 invalid options or an\n"
    "unreadable par file, 3 floating-point fault (orbital period or eccentricity 0),\n"
    "4 --solve found no crossing of the loci that give the masses.";

// The par keys of the effects that draw a locus, in the table's order: what
// --masses-from and --hide take, listed from the table so that a new row's key
// is offered at once.
QStringList locusKeys()
{
    QStringList keys;
    for (const Constraint& constraint : Constraints)
        if (constraint.kind == ConstraintKind::Locus)
            keys << QString::fromLatin1(constraint.key);
    return keys;
}

// "OMDOT, GAMMA, PBDOT, ...".
QString allLocusKeys()
{
    return locusKeys().join(QStringLiteral(", "));
}

// "OMDOT,GAMMA (also PBDOT, ...)": a pair as the options take it, and the rest.
QString locusKeysByExample()
{
    const QStringList keys = locusKeys();
    return keys[0] + QLatin1Char(',') + keys[1] + QStringLiteral(" (also ") + keys.mid(2).join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

QString decimalText(QuantityId q, const Digits& digits)
{
    return QString::fromStdString(FormatDecimal(q, ComposeQuantity(q, digits), "."));
}

// "0 to 9.999 in steps of 0.001", from the quantity's digit grid.
QString rangeText(QuantityId q)
{
    return QStringLiteral("0 to %1 in steps of %2")
        .arg(decimalText(q, {9, 9, 9, 9}), decimalText(q, {0, 0, 0, 1}));
}

QString optionName(QuantityId q)
{
    return QString::fromLatin1(Facts(q).optionName);
}

// Half a unit of the last decimal of a number read by ParseNonNegativeDecimal:
// 0.000005 for "4.29923", 0.5 for "4"; an exponent shifts it ("5e-6": 5e-7).
long double halfUnitOfLastDigit(const QString& text)
{
    const qsizetype exponentAt = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    const QString mantissa = exponentAt < 0 ? text : text.left(exponentAt);
    const long double exponent = exponentAt < 0 ? 0 : text.mid(exponentAt + 1).toInt();
    const qsizetype separator = std::max(mantissa.indexOf(QLatin1Char('.')), mantissa.indexOf(QLatin1Char(',')));
    const long double decimals = separator < 0 ? 0 : mantissa.size() - separator - 1;
    return std::pow(10.0L, exponent - decimals) / 2;
}

QString sigmaOptionName(QuantityId q)
{
    return optionName(q) + QStringLiteral("-sigma");
}

// Every option of the command line, in the order --help lists them.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")};
    std::vector<QCommandLineOption> quantities;
    std::vector<QCommandLineOption> sigmas;
    QCommandLineOption points{
        QStringLiteral("points"),
        QStringLiteral("Write the three curves as CSV (curve,index,m1,m2,x,y) to <file>; - for standard output."),
        QStringLiteral("file")};
    QCommandLineOption image{
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write the 600 x 600 chart with its frame, tick labels and axis titles to <file>; "
                       "- for standard output. A name ending in .svg or .pdf gives vector graphics for print, "
                       "any other the classic PNG bitmap."),
        QStringLiteral("file")};
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("With -o: png, svg or pdf, whatever the file's name (needed for -)."),
                              QStringLiteral("format")};
    QCommandLineOption size{QStringLiteral("size"),
                            QStringLiteral("With a PNG: draw the vector chart anti-aliased at <pixels> x <pixels>, "
                                           "%1 to %2, for slides (600, or 555 with --plot-only, is the classic "
                                           "bitmap).")
                                .arg(MinImageSide)
                                .arg(MaxImageSide),
                            QStringLiteral("pixels")};
    QCommandLineOption language{QStringLiteral("language"),
                                QStringLiteral("With -o: de or en, the language of the axis titles (default de, "
                                               "the classic chart's)."),
                                QStringLiteral("language"), QStringLiteral("de")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("Displays the version.")};
    QCommandLineOption plotOnly{QStringLiteral("plot-only"),
                                QStringLiteral("With -o: write only the 555 x 555 plot area.")};
    QCommandLineOption bands{
        QStringLiteral("bands"),
        QStringLiteral("With -o: beneath each curve whose quantity has an uncertainty, tint the band between its "
                       "curves at the value minus and plus the uncertainty.")};
    QCommandLineOption legend{
        QStringLiteral("legend"),
        QStringLiteral("With -o: name each curve by its effect with its value, and give the masses at the "
                       "crossing (always in the chart of a --par file).")};
    QCommandLineOption markCrossing{
        QStringLiteral("mark-crossing"),
        QStringLiteral("With -o: mark the masses where the curves cross (always in the chart of a --par file).")};
    QCommandLineOption inset{
        QStringLiteral("inset"),
        QStringLiteral("With -o (SVG, PDF, or PNG with --size or --par): add a magnified panel around the crossing, "
                       "about 3 sigma of each mass either side of it, with every locus's 1-sigma band. On the "
                       "classic chart a quantity without its -sigma option is taken as uncertain by half a unit of "
                       "its last digit.")};
    QCommandLineOption view{
        QStringLiteral("view"),
        QStringLiteral("With --par and -o: \"crossing\" spans about 3 sigma of each mass either side of the "
                       "crossing, with every locus's 1-sigma band, as the inset does; \"whole\" (the default) "
                       "round ranges holding the crossing."),
        QStringLiteral("crossing|whole")};
    QCommandLineOption range{
        QStringLiteral("range"),
        QStringLiteral("With --par and -o: the masses the chart spans, pulsar mass from M1MIN to M1MAX and "
                       "companion mass from M2MIN to M2MAX (default: round ranges holding the crossing)."),
        QStringLiteral("M1MIN:M1MAX,M2MIN:M2MAX")};
    QCommandLineOption title{QStringLiteral("title"),
                             QStringLiteral("With --par and -o: the chart's title (default: the pulsar's name; "
                                            "\"\" for none)."),
                             QStringLiteral("text")};
    QCommandLineOption hide{
        QStringLiteral("hide"),
        QStringLiteral("With --par and -o: leave out these effects' loci and legend lines, as par keys (") +
            allLocusKeys() + QStringLiteral("), or mass-function for the region where sin i would exceed 1."),
        QStringLiteral("key,...")};
    QCommandLineOption solve{
        QStringLiteral("solve"),
        QStringLiteral("Print the masses where the advance line meets the time-dilation curve, the second "
                       "estimate from the decay curve, and the predicted and measured decay, with uncertainties.")};
    QCommandLineOption json{QStringLiteral("json"),
                            QStringLiteral("With --solve: print one JSON object with full-precision numbers.")};
    QCommandLineOption par{
        QStringLiteral("par"),
        QStringLiteral("Any binary pulsar: read its timing-parameter file (as TEMPO, TEMPO2 and PINT write them; - "
                       "for standard input) instead of the quantity options. With --solve, print its masses and "
                       "every relativistic test; with --points, write the locus of every measured effect; with -o, "
                       "draw its chart (900 x 600; a PNG --size pixels wide)."),
        QStringLiteral("file")};
    QCommandLineOption example{
        QStringLiteral("example"),
        QStringLiteral("Instead of --par FILE: the built-in catalogue's timing file of that pulsar (such as "
                       "J0737-3039A), with its mass ratio from other observations where it has one; "
                       "--mass-ratio replaces that."),
        QStringLiteral("name")};
    QCommandLineOption listExamples{
        QStringLiteral("list-examples"),
        QStringLiteral("List the pulsars of the built-in catalogue: name, why it is famous, and the paper its "
                       "values come from.")};
    QCommandLineOption listEpochs{
        QStringLiteral("list-epochs"),
        QStringLiteral("With --example: the papers that timed the pulsar over the years, one a line with its year.")};
    QCommandLineOption epoch{QStringLiteral("epoch"),
                             QStringLiteral("With --example: the values of the paper of that year (see --list-epochs) "
                                            "instead of the newest."),
                             QStringLiteral("year")};
    QCommandLineOption history{
        QStringLiteral("history"),
        QStringLiteral("With --example and -o: the charts of every epoch side by side, each with its bands over "
                       "one range, so that they are seen to narrow paper by paper.")};
    QCommandLineOption catalogueDb{
        QStringLiteral("catalogue-db"),
        QStringLiteral("The pulsar catalogue's database (its psrcat.db) for --pulsar and --list-binaries; default: "
                       "the file PSRCAT_FILE names."),
        QStringLiteral("file")};
    QCommandLineOption pulsar{
        QStringLiteral("pulsar"),
        QStringLiteral("Instead of --par FILE: that pulsar of the catalogue's database, by its J or B name (such as "
                       "J1756-2251 or B1913+16), each error read in units of its value's last digit, with the "
                       "block's MASS_Q as the mass ratio."),
        QStringLiteral("name")};
    QCommandLineOption listBinaries{
        QStringLiteral("list-binaries"),
        QStringLiteral("List the binaries of the catalogue's database that measure two or more relativistic effects: "
                       "J name, B name, companion, effects.")};
    QCommandLineOption catalogueTable{
        QStringLiteral("catalogue-table"),
        QStringLiteral("The built-in catalogue side by side: a line per entry with its masses, the pair they come "
                       "from, and each other test's ratio and verdict; with --json each entry's own --solve --json "
                       "report, with --csv a table for spreadsheets.")};
    QCommandLineOption csv{QStringLiteral("csv"), QStringLiteral("With --catalogue-table: print it as CSV.")};
    QCommandLineOption catalogueChart{
        QStringLiteral("catalogue-chart"),
        QStringLiteral("With -o: a chart of the built-in catalogue: \"tests\", each test of general relativity "
                       "as measured over predicted with its sigma, system by system; \"masses\", the masses of "
                       "every system with their sigmas."),
        QStringLiteral("tests|masses")};
    QCommandLineOption massRatio{QStringLiteral("mass-ratio"),
                                 QStringLiteral("With --par: the measured mass ratio m_P / m_C (a double pulsar's "
                                                "x_C / x_P)."),
                                 QStringLiteral("ratio")};
    QCommandLineOption massRatioSigma{QStringLiteral("mass-ratio-sigma"),
                                      QStringLiteral("1-sigma uncertainty of --mass-ratio (needed: an effect without "
                                                     "one is not a measurement)."),
                                      QStringLiteral("sigma")};
    QCommandLineOption massesFrom{
        QStringLiteral("masses-from"),
        QStringLiteral("With --par: the two effects whose crossing gives the masses, as par keys, such as ") +
            locusKeysByExample() +
            QStringLiteral(". Default: the measured pair with the smallest uncertainty of the pulsar mass, PBDOT not "
                           "included."),
        QStringLiteral("key,key")};
    QCommandLineOption pbdotCorrection{
        QStringLiteral("pbdot-correction"),
        QStringLiteral("With --par: the Galactic and Shklovskii part of the observed PBDOT, in 1e-12 s/s, "
                       "subtracted from it before its test."),
        QStringLiteral("value")};
    QCommandLineOption pbdotCorrectionSigma{QStringLiteral("pbdot-correction-sigma"),
                                            QStringLiteral("1-sigma uncertainty of --pbdot-correction, in 1e-12 s/s."),
                                            QStringLiteral("sigma")};
    QCommandLineOption noKinematicCorrection{
        QStringLiteral("no-kinematic-correction"),
        QStringLiteral("With --par: compare PBDOT as observed, without subtracting the Shklovskii and Galactic terms "
                       "worked out from the file's position, proper motion and distance.")};
    QCommandLineOption firstOrder{
        QStringLiteral("first-order"),
        QStringLiteral("With --par: predict the effects with general relativity's first-order relations, as older "
                       "papers do, in place of the periastron advance at second order with the pulsar's spin-orbit "
                       "term, the Shapiro shape from the relativistic semi-major axis, the decay's next order and "
                       "the spin-down mass loss.")};
    QCommandLineOption momentOfInertia{
        QStringLiteral("moment-of-inertia"),
        QStringLiteral("With --par: the pulsar's moment of inertia in 1e45 g cm^2, for its spin-orbit term and its "
                       "mass loss (default 1.36, Lim, Holt & Stahulak 2019 for a neutron star of 1.338 Msun)."),
        QStringLiteral("I")};
    QCommandLineOption distance{QStringLiteral("distance"),
                                QStringLiteral("With --par: the pulsar's distance in kpc, in place of the file's PX or "
                                               "DIST, for the Shklovskii and Galactic terms of PBDOT."),
                                QStringLiteral("kpc")};
    QCommandLineOption distanceSigma{QStringLiteral("distance-sigma"),
                                     QStringLiteral("1-sigma uncertainty of --distance, in kpc (default 0)."),
                                     QStringLiteral("kpc")};
    QCommandLineOption galacticConstants{
        QStringLiteral("galactic-constants"),
        QStringLiteral("With --par: R0 and Theta0 of the Galactic rotation: reid2019 (8.15 kpc, 236 km/s; the "
                       "default) or reid2014 (8.34 kpc, 240 km/s)."),
        QStringLiteral("name")};
    QCommandLineOption verticalLaw{
        QStringLiteral("vertical-acceleration"),
        QStringLiteral("With --par: the law of the Galactic acceleration towards the plane: lazaridis2009 (the "
                       "default) or nice-taylor1995."),
        QStringLiteral("name")};

    QCommandLineOption projectSpan{
        QStringLiteral("project-span"),
        QStringLiteral("With --par: every uncertainty as timing for <years> (from the file's START to FINISH) at the "
                       "same cadence would give it: r, s, h3, stig, R and the parallax as years^-1/2, OMDOT, GAMMA "
                       "and the proper motion as years^-3/2, PBDOT as years^-5/2; the values and a distance from "
                       "elsewhere stay."),
        QStringLiteral("years")};

    Options()
    {
        for (const QuantityFacts& facts : Quantities) {
            const QString defaultText = decimalText(facts.id, facts.measuredDigits);
            quantities.emplace_back(optionName(facts.id),
                                    QStringLiteral("%1, %2 (default %3).")
                                        .arg(QLatin1String(facts.description), rangeText(facts.id), defaultText),
                                    QStringLiteral("value"), defaultText);
        }
        for (const QuantityFacts& facts : Quantities)
            sigmas.emplace_back(sigmaOptionName(facts.id),
                                QStringLiteral("1-sigma uncertainty of --%1, in its units (default: none for "
                                               "--bands; for --solve and --inset half a unit of its last digit).")
                                    .arg(optionName(facts.id)),
                                QStringLiteral("sigma"), QStringLiteral("0"));
    }

    // Every option that takes a value.
    std::vector<const QCommandLineOption*> valueOptions() const
    {
        std::vector<const QCommandLineOption*> all;
        for (const auto& group : {&quantities, &sigmas})
            for (const QCommandLineOption& option : *group)
                all.push_back(&option);
        for (const QCommandLineOption* option : {&points, &image, &format, &size, &language, &view, &range, &title, &hide,
                                                 &par, &example, &epoch, &catalogueDb, &pulsar, &catalogueChart, &massRatio,
                                                 &massRatioSigma, &massesFrom, &pbdotCorrection,
                                                 &pbdotCorrectionSigma, &distance, &distanceSigma,
                                                 &galacticConstants, &verticalLaw, &projectSpan})
            all.push_back(option);
        return all;
    }

    // The first option that takes a value and was given more than once, in
    // any of its spellings.
    const QCommandLineOption* repeatedIn(const QCommandLineParser& parser) const
    {
        for (const QCommandLineOption* option : valueOptions())
            if (parser.values(*option).size() > 1)
                return option;
        return nullptr;
    }

    // The first value that breaks the rule for text coming in (text_fault.h),
    // as the error that names its option: any of them may reach the chart's
    // text, a report or the terminal. File names are exempt: they are bytes
    // the file system takes as they are, written nowhere but into messages,
    // which show them escaped.
    std::optional<QString> textFaultIn(const QCommandLineParser& parser) const
    {
        for (const QCommandLineOption* option : valueOptions()) {
            if (option == &points || option == &image || option == &par || option == &catalogueDb
                || !parser.isSet(*option))
                continue;
            if (const std::optional<TextFault> fault = FindTextFault(EncodeArgument(parser.value(*option))))
                return QStringLiteral("--%1 %2").arg(option->names().back(),
                                                    QString::fromStdString(DescribeTextFault(*fault)));
        }
        return std::nullopt;
    }

    void addTo(QCommandLineParser& parser) const
    {
        parser.addOption(help);
        for (const auto& group : {&quantities, &sigmas})
            for (const QCommandLineOption& option : *group)
                parser.addOption(option);
        for (const QCommandLineOption* option :
             {&points, &image, &format, &size, &plotOnly, &language, &bands, &legend, &markCrossing, &inset, &view, &range,
              &title, &hide, &solve, &json, &par, &example, &listExamples, &listEpochs, &epoch, &history, &catalogueDb,
              &pulsar, &listBinaries,
              &catalogueTable, &csv, &catalogueChart, &massRatio,
              &massRatioSigma, &massesFrom, &pbdotCorrection, &pbdotCorrectionSigma, &noKinematicCorrection,
              &firstOrder, &momentOfInertia, &distance, &distanceSigma, &galacticConstants, &verticalLaw, &projectSpan, &version})
            parser.addOption(*option);
    }
};

// --format, or the format the file's name gives, and --size.
std::optional<QString> parseImageFormat(const QCommandLineParser& parser, const Options& options,
                                        ChartRequest& request)
{
    request.imageFormat = ImageFormatOfPath(request.imagePath);
    if (parser.isSet(options.format)) {
        const auto format = ChartFormatNamed(parser.value(options.format).toStdString());
        if (!format)
            return QStringLiteral("--format must be png, svg or pdf, not \"%1\"").arg(parser.value(options.format));
        request.imageFormat = *format;
    }
    if (!parser.isSet(options.size))
        return std::nullopt;
    if (request.imageFormat != ChartFormat::Png)
        return QStringLiteral("--size is for PNG pictures; %1 scales to any size by itself")
            .arg(FormatLabel(request.imageFormat));
    // Digits only, as strictly as the quantities: no sign, space, leading
    // zero or line break slips through.
    const QString text = parser.value(options.size);
    static const QRegularExpression WholeNumber(QStringLiteral("\\A[1-9][0-9]{0,8}\\z"));
    request.imageSide = WholeNumber.match(text).hasMatch() ? text.toInt() : 0;
    if (request.imageSide < MinImageSide || request.imageSide > MaxImageSide)
        return QStringLiteral("--size must be a whole number of pixels from %1 to %2, not \"%3\"")
            .arg(MinImageSide)
            .arg(MaxImageSide)
            .arg(text);
    return std::nullopt;
}

// A number that breaks the rule every number obeys (number_limits.h), as the
// error that names its option and its text.
std::optional<QString> numberFault(const QString& name, const QString& text, std::optional<NumberFault> fault)
{
    if (!fault)
        return std::nullopt;
    return QStringLiteral("--%1 %2 %3").arg(name, text, QString::fromStdString(DescribeNumberFault(*fault)));
}

// What a decimal option gives: a value that may be negative, one that may
// not, or an uncertainty.
enum class DecimalKind { SignedValue, Value, Uncertainty };

// A decimal option's value, or the error that names it.
std::optional<QString> parseDecimalOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                                          DecimalKind kind, long double& value)
{
    const QString text = parser.value(option);
    const std::string bytes = EncodeArgument(text);
    const bool signedValue = kind == DecimalKind::SignedValue;
    const std::optional<long double> parsed = signedValue ? ParseDecimal(bytes) : ParseNonNegativeDecimal(bytes);
    if (!parsed)
        return QStringLiteral("--%1 must be a %2decimal, not \"%3\"")
            .arg(option.names().back(), signedValue ? QString() : QStringLiteral("non-negative "), text);
    if (auto error = numberFault(option.names().back(), text,
                                 kind == DecimalKind::Uncertainty ? UncertaintyFault(*parsed) : ValueFault(*parsed)))
        return error;
    value = *parsed;
    return std::nullopt;
}

// An option that names one of a few choices, in any case.
template <typename T, std::size_t N>
std::optional<QString> parseChoice(const QCommandLineParser& parser, const QCommandLineOption& option,
                                   const std::array<std::pair<const char*, T>, N>& choices, T& value)
{
    if (!parser.isSet(option))
        return std::nullopt;
    const QString name = parser.value(option).toLower();
    QStringList names;
    for (const auto& [key, choice] : choices) {
        if (name == QLatin1String(key)) {
            value = choice;
            return std::nullopt;
        }
        names << QLatin1String(key);
    }
    return QStringLiteral("--%1 must be %2, not \"%3\"")
        .arg(option.names().back(), names.join(QLatin1String(" or ")), parser.value(option));
}

enum class ValueSign { AboveZero, Any };
enum class SigmaRule { Optional, Required };

// A value given with its 1-sigma uncertainty in an option of its own
// (--distance and --distance-sigma): the sigma needs the value; the value
// is read as a decimal, above 0 where the sign asks it; the sigma is read
// where given (0 otherwise), and must be given where the rule requires it.
// Nothing is set when neither option is.
std::optional<QString> parseMeasuredOption(const QCommandLineParser& parser, const QCommandLineOption& valueOption,
                                           const QCommandLineOption& sigmaOption, ValueSign sign, SigmaRule rule,
                                           std::optional<Measurement>& measured)
{
    const QString name = valueOption.names().back(), sigmaName = sigmaOption.names().back();
    if (parser.isSet(sigmaOption) && !parser.isSet(valueOption))
        return QStringLiteral("--%1 needs --%2").arg(sigmaName, name);
    if (!parser.isSet(valueOption))
        return std::nullopt;
    Measurement m;
    if (auto error = parseDecimalOption(parser, valueOption,
                                        sign == ValueSign::Any ? DecimalKind::SignedValue : DecimalKind::Value, m.value))
        return error;
    if (sign == ValueSign::AboveZero && !(m.value > 0))
        return QStringLiteral("--%1 must be above 0").arg(name);
    if (rule == SigmaRule::Required && !parser.isSet(sigmaOption))
        return QStringLiteral("--%1 needs --%2, its 1-sigma uncertainty").arg(name, sigmaName);
    if (parser.isSet(sigmaOption))
        if (auto error = parseDecimalOption(parser, sigmaOption, DecimalKind::Uncertainty, m.sigma))
            return error;
    measured = m;
    return std::nullopt;
}

// --no-kinematic-correction, --distance and the Galactic model.
std::optional<QString> parseKinematicOptions(const QCommandLineParser& parser, const Options& options,
                                             KinematicOptions& kinematic)
{
    kinematic.enabled = !parser.isSet(options.noKinematicCorrection);
    if (auto error = parseMeasuredOption(parser, options.distance, options.distanceSigma, ValueSign::AboveZero,
                                         SigmaRule::Optional, kinematic.distance))
        return error;
    using Rotation = galaxy::RotationConstants;
    if (auto error = parseChoice<Rotation, 2>(parser, options.galacticConstants,
                                              {{{"reid2019", galaxy::Reid2019}, {"reid2014", galaxy::Reid2014}}},
                                              kinematic.model.rotation))
        return error;
    return parseChoice<VerticalLaw, 2>(parser, options.verticalLaw,
                                       {{{"lazaridis2009", VerticalLaw::Lazaridis2009},
                                         {"nice-taylor1995", VerticalLaw::NiceTaylor1995}}},
                                       kinematic.model.vertical);
}

// --mass-ratio, --masses-from and --pbdot-correction, which need --par.
std::optional<QString> parsePulsarOptions(const QCommandLineParser& parser, const Options& options,
                                          ChartRequest& request)
{
    for (const QCommandLineOption* option : {&options.massRatio, &options.massRatioSigma, &options.massesFrom,
                                             &options.pbdotCorrection, &options.pbdotCorrectionSigma,
                                             &options.noKinematicCorrection, &options.firstOrder,
                                             &options.momentOfInertia, &options.distance,
                                             &options.distanceSigma, &options.galacticConstants,
                                             &options.verticalLaw, &options.projectSpan})
        if (parser.isSet(*option) && !ReadsPulsar(request))
            return QStringLiteral("--%1 goes with --par, --example or --pulsar").arg(option->names().back());

    // An effect without an uncertainty measures nothing and would silently
    // drop out of the solution: the ratio needs its sigma.
    if (auto error = parseMeasuredOption(parser, options.massRatio, options.massRatioSigma, ValueSign::AboveZero,
                                         SigmaRule::Required, request.massRatio))
        return error;

    if (auto error = parseMeasuredOption(parser, options.pbdotCorrection, options.pbdotCorrectionSigma, ValueSign::Any,
                                         SigmaRule::Optional, request.pbdotCorrection))
        return error;
    if (request.pbdotCorrection) {
        // Given in 1e-12 s/s, as timing papers quote it.
        request.pbdotCorrection->value *= 1e-12L;
        request.pbdotCorrection->sigma *= 1e-12L;
    }

    if (auto error = parseKinematicOptions(parser, options, request.kinematic))
        return error;

    request.relations.order = parser.isSet(options.firstOrder) ? RelationOrder::First : RelationOrder::Second;
    if (parser.isSet(options.momentOfInertia)) {
        long double inertia = 0;
        if (auto error = parseDecimalOption(parser, options.momentOfInertia, DecimalKind::Value, inertia))
            return error;
        if (!(inertia > 0 && inertia <= 100))
            return QStringLiteral("--moment-of-inertia must be a number above 0 and at most 100 (1e45 g cm^2), not "
                                  "\"%1\"")
                .arg(parser.value(options.momentOfInertia));
        request.relations.momentOfInertia = inertia;
    }

    if (parser.isSet(options.projectSpan)) {
        long double years = 0;
        if (auto error = parseDecimalOption(parser, options.projectSpan, DecimalKind::Value, years))
            return error;
        // Below a day of timing no orbit is covered; beyond a thousand years
        // no lecture needs to look.
        if (!(years >= 0.01L && years <= 1000))
            return QStringLiteral("--project-span must be a number of years from 0.01 to 1000, not \"%1\"")
                .arg(parser.value(options.projectSpan));
        request.projectSpanYears = years;
    }

    if (parser.isSet(options.massesFrom)) {
        const QStringList keys = parser.value(options.massesFrom).toUpper().split(QLatin1Char(','));
        if (keys.size() != 2 || keys[0] == keys[1] || keys[0].isEmpty() || keys[1].isEmpty())
            return QStringLiteral("--masses-from needs two different par keys, such as OMDOT,GAMMA, not \"%1\"")
                .arg(parser.value(options.massesFrom));
        for (const QString& key : keys) {
            const Constraint* constraint = ConstraintWithKey(key.toLatin1().constData());
            if (!constraint || constraint->kind != ConstraintKind::Locus)
                return QStringLiteral("--masses-from: \"%1\" is not an effect; give two of %2").arg(key, allLocusKeys());
        }
        request.massesFrom = std::array{keys[0].toStdString(), keys[1].toStdString()};
    }
    return std::nullopt;
}

// At least a millionth of a solar mass across: the tick labels' decimals end there.
constexpr long double NarrowestRange = 1e-6L;

struct RangeReading {
    std::optional<MassRange> range;
    bool tooNarrow = false; // well formed, but a minimum is too close below its maximum
};

// "M1MIN:M1MAX,M2MIN:M2MAX", each a non-negative decimal.
RangeReading parseRange(const QString& text)
{
    static const QRegularExpression Shape(QStringLiteral("\\A([^:,]+):([^:,]+),([^:,]+):([^:,]+)\\z"));
    const QRegularExpressionMatch match = Shape.match(text);
    if (!match.hasMatch())
        return {};
    long double v[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<long double> parsed = ParseNonNegativeDecimal(EncodeArgument(match.captured(i + 1)));
        // Beyond a hundred solar masses no binary pulsar has a locus to show.
        if (!parsed || *parsed > 100 || ValueFault(*parsed))
            return {};
        v[i] = *parsed;
    }
    if (!(v[1] > v[0]) || !(v[3] > v[2]))
        return {};
    if (!(v[1] - v[0] >= NarrowestRange) || !(v[3] - v[2] >= NarrowestRange))
        return {std::nullopt, true};
    return {MassRange{v[0], v[1], v[2], v[3]}};
}

// --list-epochs: a line for each paper that timed the entry's pulsar.
QString EpochListing(const CatalogueEntry& entry)
{
    if (entry.epochs.empty())
        return QStringLiteral("%1  %2\n").arg(entry.year ? QString::number(entry.year) : QStringLiteral("    "),
                                              entry.source);
    QString text;
    for (const CatalogueEntry& epoch : entry.epochs)
        text += QStringLiteral("%1  %2\n").arg(epoch.year).arg(epoch.source);
    return text;
}

// --list-examples: a line for each entry, in English as every text here.
QString CatalogueListing()
{
    QString text;
    for (const CatalogueEntry& entry : Catalogue())
        text += QStringLiteral("%1  %2 (%3)\n").arg(entry.name, -12).arg(entry.line.english, entry.source);
    return text;
}

ParsedOptions invalid(const QString& text)
{
    return {std::nullopt, QStringLiteral("orbelin-chart: ") + text, ExitInvalidOptions};
}

} // namespace

ParsedOptions ParseChartOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(Description));
    // Our own help option: the one Qt adds also offers --help-all, which lists
    // the options of a GUI application this tool does not have.
    const Options options;
    options.addTo(parser);

    if (!parser.parse(arguments))
        return invalid(parser.errorText());
    if (parser.isSet(options.help)) {
        // Options are parsed before Qt starts, so the parser cannot know the
        // program's name itself.
        QString help = parser.helpText();
        help.replace(QLatin1String("<executable_name>"), QStringLiteral("orbelin-chart"));
        return {std::nullopt, help, ExitDone};
    }
    if (parser.isSet(options.version))
        return {std::nullopt,
                QStringLiteral("orbelin-chart " ORBELIN_VERSION "\n"
                               "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>"),
                ExitDone};
    if (parser.isSet(options.listExamples))
        return {std::nullopt, CatalogueListing(), ExitDone};
    if (parser.isSet(options.csv) && !parser.isSet(options.catalogueTable))
        return invalid(QStringLiteral("--csv goes with --catalogue-table"));
    if (parser.isSet(options.catalogueTable)) {
        if (parser.isSet(options.csv) && parser.isSet(options.json))
            return invalid(QStringLiteral("--catalogue-table prints JSON or CSV; give --json or --csv"));
        const std::vector<CatalogueRow> rows = SolveCatalogue();
        const std::string table = parser.isSet(options.json) ? CatalogueTableJson(rows)
                                  : parser.isSet(options.csv) ? CatalogueTableCsv(rows)
                                                              : CatalogueTableText(rows);
        return {std::nullopt, QString::fromStdString(table), ExitDone};
    }
    const std::string catalogueDatabase = CatalogueDatabasePath(EncodeArgument(parser.value(options.catalogueDb)));
    if (parser.isSet(options.catalogueDb) && catalogueDatabase.empty())
        return invalid(QStringLiteral("--catalogue-db needs a file name"));
    if (parser.isSet(options.listBinaries) || parser.isSet(options.pulsar)) {
        if (catalogueDatabase.empty())
            return invalid(QStringLiteral("--%1 needs the catalogue's database: --catalogue-db FILE, or PSRCAT_FILE "
                                          "naming it")
                               .arg(parser.isSet(options.pulsar) ? QStringLiteral("pulsar") : QStringLiteral("list-binaries")));
    } else if (parser.isSet(options.catalogueDb)) {
        return invalid(QStringLiteral("--catalogue-db goes with --pulsar or --list-binaries"));
    }
    if (parser.isSet(options.listBinaries)) {
        auto listing = CatalogueBinariesListing(catalogueDatabase);
        if (const auto* error = std::get_if<ParFileError>(&listing))
            return invalid(DecodeArgument(Describe(*error)));
        return {std::nullopt, QString::fromStdString(std::get<std::string>(listing)), ExitDone};
    }
    if (!parser.positionalArguments().isEmpty())
        return invalid(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().front()));
    // The parser would keep the last of a repeated option and drop the rest
    // unsaid: -o a.png -o b.png would write only b.png.
    if (const QCommandLineOption* repeated = options.repeatedIn(parser))
        return invalid(QStringLiteral("--%1 is given twice; give it once").arg(repeated->names().back()));
    if (const auto error = options.textFaultIn(parser))
        return invalid(*error);

    ChartRequest request;
    request.solve = parser.isSet(options.solve);
    request.parPath = EncodeArgument(parser.value(options.par));
    if (parser.isSet(options.par) && request.parPath.empty())
        return invalid(QStringLiteral("--par needs a file name"));
    if (parser.isSet(options.pulsar)) {
        if (parser.isSet(options.par) || parser.isSet(options.example))
            return invalid(QStringLiteral("--pulsar and --%1 both name the pulsar; give one of them")
                               .arg(parser.isSet(options.par) ? QStringLiteral("par") : QStringLiteral("example")));
        request.cataloguePulsar = EncodeArgument(parser.value(options.pulsar));
        request.catalogueDatabase = catalogueDatabase;
        if (request.cataloguePulsar.empty())
            return invalid(QStringLiteral("--pulsar needs a name"));
    }
    if (parser.isSet(options.example)) {
        if (parser.isSet(options.par))
            return invalid(QStringLiteral("--par and --example both name the pulsar; give one of them"));
        request.example = FindCatalogueEntry(parser.value(options.example));
        if (!request.example)
            return invalid(QStringLiteral("--example: the catalogue has no pulsar \"%1\"; --list-examples lists them")
                               .arg(parser.value(options.example)));
        if (parser.isSet(options.listEpochs))
            return {std::nullopt, EpochListing(*request.example), ExitDone};
        if (parser.isSet(options.history) && parser.isSet(options.epoch))
            return invalid(QStringLiteral("--history draws every epoch; give it without --epoch"));
        if (parser.isSet(options.epoch)) {
            bool number = false;
            const int year = parser.value(options.epoch).toInt(&number);
            const CatalogueEntry* epoch = number ? EpochOf(*request.example, year) : nullptr;
            if (!epoch)
                return invalid(QStringLiteral("--epoch: %1 has no epoch \"%2\"; --list-epochs lists its years")
                                   .arg(request.example->name, parser.value(options.epoch)));
            request.example = epoch;
        }
        request.history = parser.isSet(options.history);
        if (request.history && request.example->epochs.empty())
            return invalid(QStringLiteral("--history: %1 has the values of one paper only").arg(request.example->name));
    }
    for (const QCommandLineOption* option : {&options.listEpochs, &options.epoch, &options.history})
        if (parser.isSet(*option) && !parser.isSet(options.example))
            return invalid(QStringLiteral("--%1 goes with --example").arg(option->names().back()));
    const bool anyPulsar = ReadsPulsar(request);
    // A chart or its curves need the digit grid; the masses alone do not.
    const bool solveOnly = request.solve && !parser.isSet(options.points) && !parser.isSet(options.image);
    for (std::size_t i = 0; i < Quantities.size(); ++i) {
        const QuantityId q = Quantities[i].id;
        if (anyPulsar) {
            for (const QCommandLineOption* option : {&options.quantities[i], &options.sigmas[i]})
                if (parser.isSet(*option))
                    return invalid(QStringLiteral("--%1 is a quantity of the classic PSR 1913+16; with --par the "
                                                  "file gives the values")
                                       .arg(option->names().back()));
            continue;
        }
        const QString text = parser.value(options.quantities[i]);
        const std::optional<Digits> digits = ParseQuantityDigits(q, EncodeArgument(text));
        if (digits) {
            // On the grid, the value is composed as the window composes it,
            // so that the report and the chart agree to the last bit.
            DigitsOf(request.digits, q) = *digits;
            ValueOf(request.values, q) = ComposeQuantity(q, *digits);
        } else if (solveOnly) {
            const std::optional<long double> value = ParseNonNegativeDecimal(EncodeArgument(text));
            if (!value)
                return invalid(QStringLiteral("--%1 must be a non-negative decimal, not \"%2\"").arg(optionName(q), text));
            if (q == QuantityId::Eccentricity && !(*value < 1))
                return invalid(QStringLiteral("--eccentricity must be below 1, not \"%1\"").arg(text));
            if (auto error = numberFault(optionName(q), text, ValueFault(*value)))
                return invalid(*error);
            ValueOf(request.values, q) = *value;
            ValueOf(request.roundings, q) = halfUnitOfLastDigit(text);
        } else {
            return invalid(QStringLiteral("--%1 must be a number from %2, not \"%3\"")
                               .arg(optionName(q), rangeText(q), text));
        }

        const QString sigmaText = parser.value(options.sigmas[i]);
        const std::optional<long double> sigma = ParseNonNegativeDecimal(EncodeArgument(sigmaText));
        if (!sigma)
            return invalid(QStringLiteral("--%1 must be a non-negative decimal such as 0.001, not \"%2\"")
                               .arg(sigmaOptionName(q), sigmaText));
        if (auto error = numberFault(sigmaOptionName(q), sigmaText, UncertaintyFault(*sigma)))
            return invalid(*error);
        ValueOf(request.sigmas, q) = *sigma;
        request.sigmaGiven[i] = parser.isSet(options.sigmas[i]);
    }
    if (const auto error = parsePulsarOptions(parser, options, request))
        return invalid(*error);

    request.pointsPath = EncodeArgument(parser.value(options.points));
    request.imagePath = EncodeArgument(parser.value(options.image));
    request.plotOnly = parser.isSet(options.plotOnly);
    request.bands = parser.isSet(options.bands);
    request.json = parser.isSet(options.json);
    for (const auto& [option, path] : {std::pair{&options.points, &request.pointsPath},
                                       {&options.image, &request.imagePath}})
        if (parser.isSet(*option) && path->empty())
            return invalid(QStringLiteral("--%1 needs a file name").arg(option->names().back()));
    const std::optional<Language> language = LanguageFromCode(parser.value(options.language));
    if (!language)
        return invalid(QStringLiteral("--language must be de or en, not \"%1\"").arg(parser.value(options.language)));
    request.language = *language;
    for (const QCommandLineOption* option : {&options.plotOnly, &options.format, &options.size, &options.language})
        if (parser.isSet(*option) && request.imagePath.empty())
            return invalid(QStringLiteral("--%1 needs -o <file>").arg(option->names().back()));
    if (const auto error = parseImageFormat(parser, options, request))
        return invalid(*error);
    if (request.bands && request.imagePath.empty())
        return invalid(QStringLiteral("--bands needs -o <file>"));
    if (request.json && !request.solve)
        return invalid(QStringLiteral("--json goes with --solve"));
    request.legend = parser.isSet(options.legend);
    request.markCrossing = parser.isSet(options.markCrossing);
    request.inset = parser.isSet(options.inset);
    for (const QCommandLineOption* option : {&options.legend, &options.markCrossing, &options.inset, &options.view,
                                             &options.range, &options.title, &options.hide})
        if (parser.isSet(*option) && request.imagePath.empty())
            return invalid(QStringLiteral("--%1 needs -o <file>").arg(option->names().back()));
    for (const QCommandLineOption* option : {&options.view, &options.range, &options.title, &options.hide})
        if (parser.isSet(*option) && !anyPulsar)
            return invalid(QStringLiteral("--%1 goes with --par, --example or --pulsar").arg(option->names().back()));
    if (parser.isSet(options.range)) {
        const RangeReading reading = parseRange(parser.value(options.range));
        request.range = reading.range;
        if (reading.tooNarrow)
            return invalid(QStringLiteral("--range must span at least 0.000001 solar masses in each mass, where the "
                                          "tick labels' decimals end; \"%1\" is narrower")
                               .arg(parser.value(options.range)));
        if (!request.range)
            return invalid(QStringLiteral("--range must be M1MIN:M1MAX,M2MIN:M2MAX in solar masses, each from 0 to "
                                          "100 and each minimum below its maximum, such as 1.2:1.5,1.1:1.4; not "
                                          "\"%1\"")
                               .arg(parser.value(options.range)));
    }
    if (parser.isSet(options.view)) {
        const QString view = parser.value(options.view);
        if (view != QLatin1String("crossing") && view != QLatin1String("whole"))
            return invalid(QStringLiteral("--view must be crossing or whole, not \"%1\"").arg(view));
        request.crossingView = view == QLatin1String("crossing");
        if (request.crossingView && request.range)
            return invalid(QStringLiteral("--view crossing and --range both set the masses the chart spans; give one"));
    }
    if (parser.isSet(options.title))
        request.title = parser.value(options.title);
    if (parser.isSet(options.hide))
        for (const QString& key : parser.value(options.hide).split(QLatin1Char(','))) {
            // Par keys in any case, as --masses-from takes them; the region by its own name.
            const Constraint* constraint = ConstraintWithRowKey(key.toStdString());
            if (!constraint)
                constraint = ConstraintWithRowKey(key.toUpper().toStdString());
            if (!constraint)
                return invalid(QStringLiteral("--hide: \"%1\" is not an effect; give par keys such as %2 or "
                                              "mass-function")
                                   .arg(key, locusKeysByExample()));
            request.hiddenKeys.emplace_back(constraint->rowKey);
        }
    if (parser.isSet(options.catalogueChart)) {
        request.catalogueChart = parser.value(options.catalogueChart).toStdString();
        if (request.catalogueChart != "tests" && request.catalogueChart != "masses")
            return invalid(QStringLiteral("--catalogue-chart must be tests or masses, not \"%1\"")
                               .arg(parser.value(options.catalogueChart)));
        if (request.imagePath.empty())
            return invalid(QStringLiteral("--catalogue-chart needs -o <file>"));
        if (anyPulsar || request.solve || !request.pointsPath.empty() || request.plotOnly || request.legend
            || request.bands || request.inset)
            return invalid(QStringLiteral("--catalogue-chart draws the catalogue alone: give it with -o, --format, "
                                          "--size and --language only"));
    }
    if (request.history && (request.imagePath.empty() || request.solve || !request.pointsPath.empty()))
        return invalid(QStringLiteral("--history draws a chart: give it with -o <file> alone"));
    if (anyPulsar && request.plotOnly)
        return invalid(QStringLiteral("--plot-only is for the classic chart; a --par chart needs its legend"));
    // The classic bitmap keeps its pixels; an inset needs the room of a drawn chart.
    if (request.inset && !anyPulsar && request.imageFormat == ChartFormat::Png && request.imageSide == 0)
        return invalid(QStringLiteral("--inset draws into SVG, PDF or a PNG with --size; the classic 600 x 600 "
                                      "bitmap has no room for it"));
    if (request.pointsPath.empty() && request.imagePath.empty() && !request.solve)
        return invalid(QStringLiteral("nothing to do: give --points <file>, -o <file> and/or --solve (see --help)"));

    // Each output needs a place of its own; --solve prints on standard output.
    struct Output {
        const char* what;
        std::string path;
    };
    std::vector<Output> outputs;
    if (!request.pointsPath.empty())
        outputs.push_back({"--points", request.pointsPath});
    if (!request.imagePath.empty())
        outputs.push_back({"-o", request.imagePath});
    if (request.solve)
        outputs.push_back({"--solve", "-"});
    for (std::size_t a = 0; a < outputs.size(); ++a)
        for (std::size_t b = a + 1; b < outputs.size(); ++b)
            if (SameOutput(outputs[a].path, outputs[b].path))
                return invalid(QStringLiteral("%1 and %2 name the same file \"%3\"; give each its own")
                                   .arg(QLatin1String(outputs[a].what), QLatin1String(outputs[b].what),
                                        DecodeArgument(outputs[b].path)));
    // Nor may an output replace the par file it is made from.
    if (anyPulsar)
        for (const Output& output : outputs)
            if (OutputReplacesInput(output.path, request.parPath))
                return invalid(QStringLiteral("%1 and --par name the same file \"%2\"; the output would replace the "
                                              "file it is read from")
                                   .arg(QLatin1String(output.what), DecodeArgument(output.path)));
    return {request, {}, ExitDone};
}
