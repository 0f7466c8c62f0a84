#pragma once

#include "cli/chart_image.h"
#include "assets/language.h"
#include "catalogue/catalogue.h"
#include "params/binary_system.h"
#include "params/quantity.h"
#include "physics/constraints.h"
#include "physics/kinematic_correction.h"
#include "physics/mass_range.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string>
#include <vector>

// How a run of orbelin-chart ends.
enum ExitCode {
    ExitDone = 0,
    ExitCannotWrite = 1,
    ExitInvalidOptions = 2,
    ExitFloatingPointFault = 3, // the orbital period or the eccentricity is 0
    ExitNoCrossing = 4,         // --solve: the loci that give the masses do not cross
};

// What one run of orbelin-chart is asked to do.
struct ChartRequest {
    ParameterDigits digits = MeasuredParameterDigits();
    // The classic quantities: composed from the digits, or with --solve alone
    // any decimal the options give.
    BinaryParameters values = MeasuredParameters();
    BinaryParameters sigmas;  // 1-sigma uncertainties, 0 where none is given
    // Half a unit of each value's last digit, the grid's (or, with --solve
    // alone, the last one typed): how precisely the digits know the value,
    // which --solve and the inset take where no sigma is given.
    BinaryParameters roundings = GridRoundings();
    std::array<bool, Quantities.size()> sigmaGiven{}; // indexed by QuantityId
    std::string pointsPath;   // CSV of the curves, the bytes given; "-" for stdout
    std::string imagePath;    // the chart, the bytes given; "-" for stdout
    ChartFormat imageFormat = ChartFormat::Png;
    int imageSide = 0;        // --size of a PNG; 0 for the classic bitmap
    Language language = Language::German; // of the chart's axis titles
    bool plotOnly = false;    // the bare plot raster, no frame
    bool bands = false;       // uncertainty bands beneath the curves
    bool solve = false;       // the masses at the crossing, on stdout
    bool json = false;        // ... as JSON

    // Any binary pulsar, from a timing-parameter file instead of the digits.
    std::string parPath;      // the bytes given; "-" for standard input; empty: the classic system
    const CatalogueEntry* example = nullptr; // --example: an entry of the built-in catalogue instead
    std::string catalogueDatabase; // --catalogue-db, else PSRCAT_FILE: the pulsar catalogue's database
    std::string cataloguePulsar;   // --pulsar: its J or B name, read from that database instead
    std::string catalogueChart;    // --catalogue-chart: "tests" or "masses", drawn with -o; empty: none
    std::optional<Measurement> massRatio;                   // m_P / m_C
    std::optional<std::array<std::string, 2>> massesFrom;   // par keys of the pair that gives the masses
    std::optional<Measurement> pbdotCorrection;             // s/s, subtracted from the observed PBDOT
    KinematicOptions kinematic; // the Shklovskii and Galactic terms of PBDOT: distance, model, on or off
    // The relations of the predictions: beyond first order unless --first-order.
    Relations relations{RelationOrder::Second};
    std::optional<long double> projectSpanYears; // --project-span: the uncertainties as after this many years of timing
    bool history = false; // --history: every epoch of the example side by side

    // What the chart adds to its loci. A par file's chart always has its
    // legend and marks the crossing; the classic chart has them on request.
    bool legend = false;
    bool markCrossing = false;
    bool inset = false;                     // a magnified panel around the crossing
    std::optional<MassRange> range;         // --range; else the pulsar's own
    bool crossingView = false;              // --view crossing: the masses' 3 sigma, with bands
    std::optional<QString> title;           // --title; else the pulsar's name
    std::vector<std::string> hiddenKeys;    // --hide: row keys of the loci left out
};

// The classic quantities' uncertainties for --solve and the inset: each
// sigma given, else the value's rounding. (Bands draw only the sigmas given,
// so that the classic chart keeps its pixels.)
inline BinaryParameters SigmasOrRoundings(const ChartRequest& request)
{
    BinaryParameters sigmas = request.sigmas;
    for (const QuantityFacts& facts : Quantities)
        if (!request.sigmaGiven[static_cast<std::size_t>(facts.id)])
            ValueOf(sigmas, facts.id) = ValueOf(request.roundings, facts.id);
    return sigmas;
}

// Whether the run is about any binary pulsar (--par, --example or --pulsar) rather
// than the classic system of the digit grid.
inline bool ReadsPulsar(const ChartRequest& request)
{
    return !request.parPath.empty() || request.example || !request.cataloguePulsar.empty();
}

struct ParsedOptions {
    std::optional<ChartRequest> request; // empty when the run ends here
    QString message;                     // help text, or a one-line error
    int exitCode = ExitDone;
};

// The command line as DecodeArgument gives it, the program name first.
ParsedOptions ParseChartOptions(const QStringList& arguments);
