#pragma once

#include "catalogue/catalogue.h"
#include "params/binary_system.h"
#include "physics/mass_solution.h"
#include "physics/timing_span.h"

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

// One pulsar as the pulsar window holds it: the values it was opened with,
// the values as the user has edited them, and the choices that are not in a
// timing file (the mass ratio of a double pulsar, the pair that gives the
// masses). No widgets: the window, its table and its tests share it.

using KeyPair = std::array<std::string, 2>;

struct PulsarDocument {
    QString source; // the file's path, or the example's resource
    BinarySystem opened;
    BinarySystem system;
    std::optional<Measurement> openedMassRatio;
    std::optional<Measurement> massRatio;
    std::optional<KeyPair> massesFrom; // empty: the solver's own choice
    // The distance for the kinematic terms of PBDOT, kpc: the file's, as edited.
    std::optional<Measurement> openedDistance;
    std::optional<Measurement> distance;
    bool compareAsObserved = false; // PBDOT without its Shklovskii and Galactic terms
    Relations relations{RelationOrder::Second}; // as orbelin-chart predicts, unless switched to first order
    // The pulsar's moment of inertia for the terms beyond first order, 1e45 g cm^2, as edited.
    std::optional<Measurement> momentOfInertia = Measurement{DefaultMomentOfInertia, 0};
    // The timing span the uncertainties are shown for, years: empty for the
    // file's own (START to FINISH); set, the sigmas are projected to it.
    std::optional<long double> spanYears;
    // What the saved report says beside the values, as orbelin-chart says it:
    // the reader's notes on the file (values derived, units rescaled) and,
    // for an example, the paper its values come from.
    std::vector<std::string> fileNotes;
    std::string paper;
    // The catalogue's entry an example was opened from, with the papers'
    // epochs the window can step through; null for a file of the user's.
    const CatalogueEntry* example = nullptr;

    static PulsarDocument Of(const BinarySystem& system, const QString& source,
                             const std::optional<Measurement>& massRatio = std::nullopt);

    // The file's span, START to FINISH; empty where it gives none.
    std::optional<long double> FileSpanYears() const;
    // The projection the chosen span makes of the file's; empty at its own.
    std::optional<TimingSpan> Projection() const;
    // The system as the chart and the readout show it: as edited, and
    // projected to the chosen span.
    BinarySystem Shown() const;
    // The choices as the file's span has them, and as the chosen span
    // projects them (the mass ratio's sigma scales with the span too).
    MassSolutionOptions FileOptions() const;
    MassSolutionOptions Options() const;
    // Back to the values the pulsar was opened with; the pair and the span
    // stay chosen.
    void Revert();
    bool Edited() const;
};

// Every pair of measured loci that could give the masses, in the constraint
// table's order.
std::vector<KeyPair> MeasuredPairs(const BinarySystem& system, const std::optional<Measurement>& massRatio);
