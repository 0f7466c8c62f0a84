#pragma once

#include <limits>

// Every value of the chart is defined in x87 extended precision: a 64-bit
// significand, rounded to nearest. Composed digits, the relations and the
// accumulated search steps all depend on it, so refuse to build without it.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Orbelin needs long double to be the x87 80-bit extended type "
              "(64-bit significand); build on x86 or x86-64 with GCC.");
