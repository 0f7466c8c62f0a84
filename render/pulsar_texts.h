#pragma once

#include "assets/language.h"
#include "physics/constraints.h"
#include "render/rich_text.h"

#include <QString>

// The words and numbers of the pulsar chart. Written in German in the
// sources; the English ones come from the translation
// render/translations/orbelin_chart_en.ts, compiled into the render library.

// source, translated into the language (German: as it is).
QString ChartText(Language language, const char* source);

// The constraint's symbol as the legend sets it: ω̇, γ, Ṗ_b, r, s, h_3, ς, R, f.
RichLine SymbolOf(ConstraintId id);
// "Periastrondrehung", "periastron advance", ...
QString EffectName(ConstraintId id, Language language);
// "16.899323 ± 0.000013 °/yr": the measurement in the units timing papers
// quote it in, rounded to two digits of its sigma.
RichLine MeasuredText(const MeasuredConstraint& effect, Language language);
// "1.3381 ± 0.0007 M⊙"
RichLine MassText(long double value, long double sigma, Language language);
// "Pulsarmasse (M⊙)" and "Begleitermasse (M⊙)".
RichLine PulsarAxisTitle(Language language);
RichLine CompanionAxisTitle(Language language);
// A number with the language's decimal separator and a true minus sign.
QString NumberText(long double value, int decimals, Language language);
// Two significant digits of sigma: the decimals to round value and sigma to.
int SigmaDecimals(long double sigma);
// Five significant digits of a value shown without its sigma; 4 for a value
// that is not a finite number, so that no label turns it into a count.
int ValueDecimals(long double value);
