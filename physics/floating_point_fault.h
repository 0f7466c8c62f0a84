#pragma once

#include <stdexcept>

// The three floating-point conditions that stop a computation of the chart.
enum class FaultKind { DivisionByZero, InvalidOperation, Overflow };

// Raised when a relation divides by zero, performs an invalid operation or
// overflows. Underflow and inexact results are ordinary arithmetic.
class FloatingPointFault : public std::runtime_error {
public:
    explicit FloatingPointFault(FaultKind kind);
    FaultKind kind() const { return kind_; }

private:
    FaultKind kind_;
};

// Short English name of the fault, e.g. "division by zero".
const char* FaultKindName(FaultKind kind);

// The relations watch the floating-point status flags rather than trapping:
// clear them before a computation, then ask whether it faulted. A fault found
// is cleared before it is thrown, so nothing stays pending afterwards.
void ClearFloatingPointFlags();
void ThrowIfFloatingPointFault();

// Runs a computation between the two: its result, or a FloatingPointFault if
// it raised a flag on the way.
template <class Computation>
auto WatchFloatingPoint(Computation compute)
{
    ClearFloatingPointFlags();
    const auto result = compute();
    ThrowIfFloatingPointFault();
    return result;
}
