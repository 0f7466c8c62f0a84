#pragma once

#include "app/pulsar/pulsar_document.h"
#include "physics/mass_curve.h"
#include "physics/mass_solution.h"

#include <QLocale>
#include <QString>

// The words and numbers the pulsar window reads out, decided apart from its
// widgets, in the installed translation.

// "ω̇ und γ" for a pair of par keys, by their legend symbols.
QString PairText(const KeyPair& pair);

// A test's deviation, (measured - predicted) / combined sigma, in words a
// student reads: "1,5σ daneben: stimmt im Rahmen der Messfehler", and
// beyond 3 sigma that chance does not explain it.
QString DeviationText(long double deviation, const QLocale& locale);

// The masses with their uncertainties, the pair they come from, and every
// test's measured / predicted ratio, one per line; or why there are none.
QString SolutionText(const MassSolution& solution, const QLocale& locale);

// The orbital decay's Shklovskii and Galactic terms, the intrinsic decay
// compared (or that it is compared as observed), the distance, and the
// kinematic distance; no lines when the file gives none of them.
QStringList KinematicLines(const KinematicCorrection& kinematic, const QLocale& locale);

// The masses under the pointer, to the digit a pixel resolves
// (massesPerPixel solar masses per pixel).
QString PointerText(MassPoint masses, long double massesPerPixel, const QLocale& locale);
