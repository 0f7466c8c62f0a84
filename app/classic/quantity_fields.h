#pragma once

#include "params/quantity.h"

#include <QLocale>
#include <QString>

#include <array>

class DigitSpinner;
class ValueField;

// The controls of one quantity: four digit spinners, most significant first,
// and the value field. The digits live only in the spinners.
struct DigitGroup {
    std::array<DigitSpinner*, 4> spinners{};
    ValueField* field = nullptr;
};

// The locale's decimal separator if it is one character, else ".".
QString DecimalSeparator(const QLocale& locale);

// Composes the quantity afresh from the four positions, writes the value
// field (the period decay negated) and returns the value (the decay as its
// positive magnitude).
long double ReadQuantity(QuantityId q, const DigitGroup& group, const QString& separator);

// Sets the four spinners to the measured digits (no spinner signals) and
// writes the value field.
void ResetToMeasured(QuantityId q, const DigitGroup& group, const QString& separator);
