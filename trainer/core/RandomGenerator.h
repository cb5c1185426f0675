#pragma once
// The program's one pseudo-random generator R(n): a 32-bit linear congruential sequence,
// seeded from the time of day where the trainer wants a fresh sequence. Tests seed it by hand.
#include <cstdint>

class RandomGenerator {
public:
    void seed(uint32_t value) { state = value; }
    // Hours, minutes, seconds and hundredths of the platform clock's local time.
    void seedFromTimeOfDay();
    // A whole number from 0 to n - 1; 0 when n is not positive.
    int next(int n);
    uint32_t currentSeed() const { return state; }

private:
    uint32_t state = 0;
};
