#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// Numbers as the user reads and types them: in the locale's notation, with
// as many digits as a double holds, so that reading a value and typing it
// back changes nothing.
QString NumberText(long double value, const QLocale& locale);

// The number the text means in the locale; failing that, in the C locale's
// notation (a decimal point, as timing files and papers write it). Empty
// unless the whole text is a finite number.
std::optional<long double> ParseNumber(const QString& text, const QLocale& locale);

// The value as far as its uncertainty makes its digits mean something: to
// the uncertainty's second significant digit ("16,899323" for 16.8993230001
// ± 0.000013), in powers of ten where fixed notation would be mostly zeros
// ("-1,247920e-12"); without an uncertainty, every digit (NumberText).
QString RoundedToSigma(long double value, long double sigma, const QLocale& locale);

// A value with its uncertainty, to the uncertainty's second significant
// digit ("1,33819 ± 0,00011"); without an uncertainty to six digits. Never
// grouped in thousands ("-1925", not "-1,925").
QString ValueWithSigma(long double value, long double sigma, const QLocale& locale);
