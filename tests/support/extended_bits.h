#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>

// The x87 extended format as it is stored: a 64-bit significand (explicit
// leading bit) followed by the sign-and-exponent word.
struct ExtendedBits {
    std::uint16_t exponentWord = 0;
    std::uint64_t significand = 0;
    bool operator==(const ExtendedBits&) const = default;
};

inline ExtendedBits BitsOf(long double x)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &x, sizeof x);
    ExtendedBits bits;
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&bits.exponentWord, bytes + 8, 2);
    return bits;
}

inline std::ostream& operator<<(std::ostream& os, const ExtendedBits& b)
{
    const auto flags = os.flags();
    os << std::hex << std::uppercase << b.exponentWord << ' ' << b.significand;
    os.flags(flags);
    return os;
}
