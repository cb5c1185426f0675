#pragma once
// The 6-byte floating-point number of the trainer's record files: byte 0 is the exponent of
// two biased by 129 (0 means the value 0), bytes 1 ... 5 a 39-bit fraction, least significant
// byte first, with the sign in the top bit of byte 5. Every such value is exact in a double,
// so decoding is exact; encoding rounds to the nearest value (ties to even) and clamps what
// lies beyond the range to the largest magnitude. No NaN or infinity exists in the format.
#include <array>
#include <cstdint>

struct Real6 {
    static constexpr int size = 6;
    using Bytes = std::array<uint8_t, size>;

    // Reads six bytes.
    static double decode(const uint8_t* bytes);
    static double decode(const Bytes& bytes) { return decode(bytes.data()); }
    // NaN is stored as 0, infinities as the largest magnitude with their sign.
    static Bytes encode(double value);

    // (2 - 2^-39) * 2^126, about 1.7014e38.
    static double largest();
    // 2^-128, the smallest magnitude above 0.
    static double smallest();
};
