/*
 * Builds each formula from the inside out: letters become indexed symbols, these become rows,
 * fractions and parentheses, and the function returns the finished box. A Formula supplies the
 * fonts and one axis height; handing that axis to each fraction and Parens pair keeps them level
 * with the minus sign. Masses count in solar masses, because T☉ carries the conversion into time.
 */
#include "assets/tools/info_formulas.h"

#include "assets/fonts.h"

#include <QFontMetricsF>

QFont Face(const QString& family, int pixelSize, bool italic, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setKerning(true);
    return font;
}

Formula::Formula(int size, int scriptSize)
    : upright(Face(SerifFamily, size)), italic(Face(SerifFamily, size, true)),
      script(Face(SerifFamily, scriptSize)), scriptItalic(Face(SerifFamily, scriptSize, true))
{
    // Qt's y grows downwards from the baseline, so the sign is flipped: a minus glyph centred at y
    // = -5.5 gives an axis 5.5 above the baseline. This needs upright, which the initialiser list
    // has already built.
    axis = -QFontMetricsF(upright).tightBoundingRect(QStringLiteral("\u2212")).center().y();
}

Box PeriastronAdvance(const Formula& f)
{
    return Row({f.OmegaDot(), f.Op(QStringLiteral("=")), f.U(QStringLiteral("3")), f.Thin(),
                f.Pow(f.TOver2Pi(), f.S(QStringLiteral("\u22125/3"))), f.Thin(),
                f.SunTimePow(QStringLiteral("2/3")), f.Thin(),
                Frac(f.U(QStringLiteral("1")),
                     Row({f.U(QStringLiteral("1")), f.Op(QStringLiteral("\u2212"), 3),
                          f.Pow(f.I(QStringLiteral("e")), f.S(QStringLiteral("2")))}),
                     f.axis),
                f.Thin(),
                f.Pow(Parens(f.SumOfMasses(), f.axis), f.S(QStringLiteral("2/3")))});
}

Box TimeDilation(const Formula& f)
{
    // These parentheses are plain characters of the text size, unlike the Parens pair below, whose
    // ascent Pow uses to place the exponent.
    const Box numerator = Row({f.Mass(QStringLiteral("C")), f.Thin(), f.U(QStringLiteral("(")),
                               f.Mass(QStringLiteral("P")), f.Op(QStringLiteral("+"), 3),
                               f.U(QStringLiteral("2")), f.Mass(QStringLiteral("C")), f.U(QStringLiteral(")"))});
    const Box denominator = f.Pow(Parens(f.SumOfMasses(), f.axis), f.S(QStringLiteral("4/3")));
    return Row({f.I(QStringLiteral("\u03b3")), f.Op(QStringLiteral("=")), f.I(QStringLiteral("e")), f.Thin(),
                f.Pow(f.TOver2Pi(), f.S(QStringLiteral("1/3"))), f.Thin(),
                f.SunTimePow(QStringLiteral("2/3")), f.Thin(),
                Frac(numerator, denominator, f.axis)});
}

Box SunAsTime(const Formula& f)
{
    // G times a mass over c cubed is a time, about 4.925 microseconds for the Sun.
    return Row({f.SunTime(), f.Op(QStringLiteral("=")),
                Frac(Row({f.I(QStringLiteral("G")), f.SunMass()}),
                     f.Pow(f.I(QStringLiteral("c")), f.S(QStringLiteral("3"))), f.axis)});
}

Box PeriodDecay(const Formula& f)
{
    const Box massTerm = Frac(Row({f.Mass(QStringLiteral("P")), f.Thin(), f.Mass(QStringLiteral("C"))}),
                              f.Pow(Parens(f.SumOfMasses(), f.axis), f.S(QStringLiteral("1/3"))), f.axis);
    // The leading minus is a sign, not an operator, so U sets it without surrounding space.
    return Row({f.TDot(), f.Op(QStringLiteral("=")), f.U(QStringLiteral("\u2212")),
                Frac(Row({f.U(QStringLiteral("192")), f.I(QStringLiteral("\u03c0"))}), f.U(QStringLiteral("5")), f.axis),
                f.Thin(), f.Pow(f.TOver2Pi(), f.S(QStringLiteral("\u22125/3"))), f.Thin(),
                f.SunTimePow(QStringLiteral("5/3")), f.Thin(), massTerm, f.Thin(),
                f.I(QStringLiteral("f")), f.U(QStringLiteral("(")), f.I(QStringLiteral("e")), f.U(QStringLiteral(")")),
                f.Op(QStringLiteral("+")),
                f.Index(f.TDot(), f.S(QStringLiteral("gacc")), 0.5)});
}

// For e = 0.6171 the factor is about 11.85; for a circular orbit (e = 0) it is 1.
Box EccentricityFactor(const Formula& f, const Box& with)
{
    const Box e2 = f.Pow(f.I(QStringLiteral("e")), f.S(QStringLiteral("2")));
    const Box e4 = f.Pow(f.I(QStringLiteral("e")), f.S(QStringLiteral("4")));
    const Box series = Parens(Row({f.U(QStringLiteral("1")), f.Op(QStringLiteral("+")),
                                   Frac(f.U(QStringLiteral("73")), f.U(QStringLiteral("24")), f.axis, 2), e2,
                                   f.Op(QStringLiteral("+")),
                                   Frac(f.U(QStringLiteral("37")), f.U(QStringLiteral("96")), f.axis, 2), e4}),
                              f.axis, 0, 1.5);
    // The size passed here comes from the series' height above the axis, so series must be built
    // first: ascent 20 and axis 5 give 13.5.
    const Box shrink = Parens(Row({f.U(QStringLiteral("1")), f.Op(QStringLiteral("\u2212"), 3), e2}), f.axis,
                              series.ascent - f.axis - 1.5, 1.5);
    return Row({with, Space(7), f.I(QStringLiteral("f")), f.U(QStringLiteral("(")),
                f.I(QStringLiteral("e")), f.U(QStringLiteral(")")), f.Op(QStringLiteral("=")), series, f.Thin(),
                f.Pow(shrink, f.S(QStringLiteral("\u22127/2")))});
}
