#pragma once

// The words of the info picture in each language. The page layout (columns,
// line counts, formula rows) is the same in every language, so each text
// here must fill the lines its place on the page gives it.
//
// Paragraph markup is the typesetter's (see Parse in typeset.h): '|' marks
// where a word may be hyphenated, as the language hyphenates it; '~' is a
// space that never breaks; '{...}' is upright formula text (numbers); '@x@'
// is a formula symbol:
//   @T@ @e@ @om@ (ω) @wdot@ (ω̇) @g@ (γ) @mP@ @mC@ @Tdot@ (Ṫ) @Tmeasured@ (Ṫ
//   with the index `measuredIndex`) @Tgacc@ @=@ @-@ (minus) @e-12@ (10⁻¹²)
//   @cdot@ (multiplication dot)

#include "assets/tools/generator.h"

#include <QString>

struct InfoTexts {
    QString title;     // bold, centred
    QString subtitle;  // italic, centred, in parentheses
    QString measuredIndex;  // index of Ṫ for the measured period decay
    QString with;           // leads into the definitions of T☉ and f(e)

    // Left column.
    QString system;        // 5 lines: the two neutron stars, one a pulsar
    QString orbit;         // 4 lines: T and e from the radial velocities
    QString effects;       // 6 lines, leading into the ω̇ formula
    QString afterAdvance;  // right of the ω̇ formula, then 1 line, leading into γ
    QString masses;        // 4 lines: what m_P, m_C, ω̇ and γ are

    // Right column.
    QString measuredValues;  // 6 lines: ω̇ and γ measured; masses from the diagram
    QString decay;           // 6 lines, leading into the Ṫ formula
    QString decayCurve;      // 6 lines: the Ṫ curve meets the intersection
};

const InfoTexts& InfoTextsIn(Language language);
