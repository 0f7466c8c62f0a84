#include "app/classic/quantity_fields.h"

#include "app/classic/widgets/digit_spinner.h"
#include "app/classic/widgets/value_field.h"
#include "params/quantity_text.h"

QString DecimalSeparator(const QLocale& locale)
{
    const QString separator = locale.decimalPoint();
    return separator.size() == 1 ? separator : QStringLiteral(".");
}

long double ReadQuantity(QuantityId q, const DigitGroup& group, const QString& separator)
{
    Digits digits{};
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = static_cast<qint16>(group.spinners[i]->position());
    const long double value = ComposeQuantity(q, digits);
    group.field->SetText(QString::fromStdString(FormatQuantityText(q, value, separator.toStdString())));
    return value;
}

void ResetToMeasured(QuantityId q, const DigitGroup& group, const QString& separator)
{
    const Digits measured = MeasuredDigits(q);
    for (std::size_t i = 0; i < measured.size(); ++i)
        group.spinners[i]->setPosition(measured[i]);
    ReadQuantity(q, group, separator);
}
