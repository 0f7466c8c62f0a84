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

// "10⁻¹²": a power of ten as the window writes it, in superscript digits
// (the readout and the table set them as the chart does).
QString PowerOfTenText(int exponent);

// The value as far as its uncertainty makes its digits mean something: to
// the uncertainty's second significant digit ("16,899323" for 16.8993230001
// ± 0.000013), in powers of ten where fixed notation would be mostly zeros
// ("−1,247920 × 10⁻¹²"), with a true minus sign; without an uncertainty,
// every digit (NumberText).
QString RoundedToSigma(long double value, long double sigma, const QLocale& locale);

// An uncertainty to two significant digits, as the chart and the report
// print it ("0,00034", "4,0 × 10⁻¹²", "1200"); "0" for none.
QString SigmaText(long double sigma, const QLocale& locale);

// A value to two significant digits, in powers of ten outside 0.0001 to
// 100000 ("−4,2 × 10⁻¹⁶"), with a true minus sign.
QString TwoDigitsText(long double value, const QLocale& locale);

// A value with its uncertainty, to the uncertainty's second significant
// digit ("1,33819 ± 0,00011"); without an uncertainty to six digits. Never
// grouped in thousands ("−1925", not "-1,925"); a true minus sign.
QString ValueWithSigma(long double value, long double sigma, const QLocale& locale);
