#include "physics/floating_point_fault.h"

#include <cfenv>

FloatingPointFault::FloatingPointFault(FaultKind kind)
    : std::runtime_error(std::string("floating-point ") + FaultKindName(kind))
    , kind_(kind)
{
}

const char* FaultKindName(FaultKind kind)
{
    switch (kind) {
    case FaultKind::DivisionByZero: return "division by zero";
    case FaultKind::InvalidOperation: return "invalid operation";
    case FaultKind::Overflow: return "overflow";
    }
    return "fault";
}

void ClearFloatingPointFlags()
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

void ThrowIfFloatingPointFault()
{
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    std::feclearexcept(FE_ALL_EXCEPT);
    // The flag checks come right after the few operations that can fault, so
    // at most one kind is set in practice; the order only decides a mixture.
    if (raised & FE_DIVBYZERO)
        throw FloatingPointFault(FaultKind::DivisionByZero);
    if (raised & FE_INVALID)
        throw FloatingPointFault(FaultKind::InvalidOperation);
    if (raised & FE_OVERFLOW)
        throw FloatingPointFault(FaultKind::Overflow);
}
