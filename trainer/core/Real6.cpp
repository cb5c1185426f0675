#include "trainer/core/Real6.h"

#include <cmath>

namespace {

constexpr int bias = 129;
constexpr int fractionBits = 39;
constexpr uint64_t fractionMask = (uint64_t{1} << fractionBits) - 1;

Real6::Bytes pack(int exponentByte, uint64_t fraction, bool negative)
{
    Real6::Bytes b{};
    b[0] = static_cast<uint8_t>(exponentByte);
    for (int i = 0; i < 5; ++i)
        b[1 + i] = static_cast<uint8_t>(fraction >> (8 * i));
    if (negative)
        b[5] |= 0x80;
    return b;
}

} // namespace

double Real6::decode(const uint8_t* bytes)
{
    if (bytes[0] == 0)
        return 0.0;
    uint64_t fraction = 0;
    for (int i = 4; i >= 0; --i)
        fraction = (fraction << 8) | bytes[1 + i];
    const bool negative = (fraction & (uint64_t{1} << fractionBits)) != 0;
    fraction &= fractionMask;
    // The 40-bit mantissa fits a double's 53 bits, and ldexp by a power of two is exact.
    const double magnitude = std::ldexp(static_cast<double>((uint64_t{1} << fractionBits) | fraction),
                                        bytes[0] - bias - fractionBits);
    return negative ? -magnitude : magnitude;
}

Real6::Bytes Real6::encode(double value)
{
    if (std::isnan(value) || value == 0.0)
        return Bytes{};
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (std::isinf(magnitude))
        return pack(255, fractionMask, negative);

    int exponent = 0;
    const double m = std::frexp(magnitude, &exponent); // magnitude = m * 2^exponent, m in [0.5, 1)
    int exponentByte = exponent - 1 + bias;
    if (exponentByte < 1) {
        // Below the smallest normal value: nearest of 0 and 2^-128; the tie goes to 0 (even).
        return magnitude > std::ldexp(1.0, -bias) ? pack(1, 0, negative) : Bytes{};
    }
    // The 40-bit mantissa with the hidden bit; the scaling is exact, nearbyint rounds to even.
    double mantissa = std::nearbyint(std::ldexp(m, fractionBits + 1));
    if (mantissa >= std::ldexp(1.0, fractionBits + 1)) {
        mantissa = std::ldexp(1.0, fractionBits);
        ++exponentByte;
    }
    if (exponentByte > 255)
        return pack(255, fractionMask, negative);
    const auto bits = static_cast<uint64_t>(mantissa);
    return pack(exponentByte, bits & fractionMask, negative);
}

double Real6::largest()
{
    return std::ldexp(2.0 - std::ldexp(1.0, -fractionBits), 255 - bias);
}

double Real6::smallest()
{
    return std::ldexp(1.0, 1 - bias);
}
