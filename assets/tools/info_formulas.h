#pragma once

// The formulas of the info picture, built from the typesetter's boxes.

#include "assets/tools/typeset.h"

#include <QFont>

#include <algorithm>

// A face of the bundled fonts at a pixel size, hinted only vertically so that
// glyphs keep their fractional advances in justified lines.
QFont Face(const QString& family, int pixelSize, bool italic = false, bool bold = false);

// The formula style at one size: italic variables, upright digits and
// operators, scripts about two thirds as large.
struct Formula {
    QFont upright, italic, script, scriptItalic;
    qreal axis;  // height of the fraction bars and the minus sign

    Formula(int size, int scriptSize);

    Box U(const QString& s) const { return Text(upright, s); }
    Box I(const QString& s) const { return Text(italic, s); }
    Box S(const QString& s) const { return Text(script, s); }
    Box SI(const QString& s) const { return Text(scriptItalic, s); }
    // A binary operator or relation with its surrounding space.
    Box Op(const QString& s, qreal around = 4) const { return Row({Space(around), U(s), Space(around)}); }
    Box Thin() const { return Space(upright.pixelSize() * 0.17); }

    // Scripts: exponent baseline raised about 0.4 em (more over tall bases),
    // indices lowered about 0.2 em.
    Box Pow(const Box& base, const Box& exponent, qreal kern = 0.5) const
    {
        const qreal raise = std::max(upright.pixelSize() * 0.42, base.ascent - exponent.ascent - 1);
        return Sup(base, exponent, raise, kern);
    }
    Box Index(const Box& base, const Box& index, qreal kern = 0) const
    {
        return Sub(base, index, upright.pixelSize() * 0.22, kern);
    }

    Box Mass(const QString& which) const { return Index(I(QStringLiteral("m")), SI(which), 0); }
    Box SunTime() const { return Index(I(QStringLiteral("T")), Sun(script.pixelSize() * 0.62), -0.5); }
    Box SunTimePow(const QString& exponent) const
    {
        return SubSup(I(QStringLiteral("T")), Sun(script.pixelSize() * 0.62), S(exponent),
                      upright.pixelSize() * 0.22, upright.pixelSize() * 0.42);
    }
    Box SunMass() const { return Index(I(QStringLiteral("M")), Sun(script.pixelSize() * 0.62), -1); }
    Box TDot() const { return DotAbove(I(QStringLiteral("T")), upright.pixelSize() * 0.36); }
    Box OmegaDot() const { return DotAbove(I(QStringLiteral("\u03c9")), upright.pixelSize() * 0.30); }
    Box TOver2Pi() const
    {
        return Parens(Frac(I(QStringLiteral("T")), Row({U(QStringLiteral("2")), I(QStringLiteral("\u03c0"))}), axis), axis);
    }
    Box SumOfMasses() const
    {
        return Row({Mass(QStringLiteral("P")), Op(QStringLiteral("+"), 3), Mass(QStringLiteral("C"))});
    }
};


// The display formulas (the first four) and the eccentricity factor line,
// which begins with the given word ("with").
Box PeriastronAdvance(const Formula& f);
Box TimeDilation(const Formula& f);
Box SunAsTime(const Formula& f);
Box PeriodDecay(const Formula& f);
Box EccentricityFactor(const Formula& f, const Box& with);
