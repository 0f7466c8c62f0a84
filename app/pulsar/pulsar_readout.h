#pragma once

#include "app/pulsar/pulsar_document.h"
#include "physics/mass_curve.h"
#include "physics/mass_solution.h"
#include "physics/test_deviation.h"
#include "physics/timing_span.h"

#include <QLocale>
#include <QString>

// The words and numbers the pulsar window reads out, decided apart from its
// widgets, in the installed translation.

// "ω̇ und γ" for a pair of par keys, by their legend symbols.
QString PairText(const KeyPair& pair);

// A test's deviation in its combined sigma, signed as the ratio less 1 is,
// always with its sign and a true minus: "+1,5σ", "−0,6σ".
QString SigmasText(long double deviation, const QLocale& locale);

// The mark that stands before a verdict's line, beside its colour, so that
// neither alone tells them apart: ● gives the masses, ≈ agrees, ≠ disagrees,
// ○ not yet a test (glyphs the bundled face has).
QString VerdictMark(Verdict verdict);

// One line of the readout; the lines that judge general relativity carry
// their verdict, which the readout marks by colour as well as by symbol.
struct ReadoutLine {
    QString text;
    std::optional<Verdict> verdict;
};

// The masses with their uncertainties, the pair they come from, and every
// test with its verdict: its measured / predicted ratio and how far it lies
// off in its combined sigma ("≈ γ gemessen / vorhergesagt: 1,0001 ± 0,0012
// (+0,1σ): stimmt im Rahmen der Messfehler"), or why it is not yet a test
// (the prediction and the sigma), and then from which span of timing it
// becomes one, where span says; or why there are no masses.
std::vector<ReadoutLine> SolutionLines(const MassSolution& solution, const QLocale& locale,
                                       const SpanReport& span = {});
// The same lines as one text.
QString SolutionText(const MassSolution& solution, const QLocale& locale);

// The orbital decay's Shklovskii and Galactic terms, the intrinsic decay
// compared (or that it is compared as observed), the distance, and the
// kinematic distance; no lines when the file gives none of them.
QStringList KinematicLines(const KinematicCorrection& kinematic, const QLocale& locale);

// The masses under the pointer, to the digit a pixel resolves
// (massesPerPixel solar masses per pixel).
QString PointerText(MassPoint masses, long double massesPerPixel, const QLocale& locale);
