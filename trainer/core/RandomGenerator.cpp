#include "trainer/core/RandomGenerator.h"

#include "platform/Services.h"

void RandomGenerator::seedFromTimeOfDay()
{
    const QTime t = platform::services().clock->localDateTime().time();
    // Packed like the old DOS time words, so two seeds a second apart differ in every bit pattern.
    state = (uint32_t(t.hour()) << 24) | (uint32_t(t.minute()) << 16) | (uint32_t(t.second()) << 8)
        | uint32_t(t.msec() / 10);
}

int RandomGenerator::next(int n)
{
    if (n <= 0)
        return 0;
    state = state * 134775813u + 1u;
    // The high bits of the product are the well-mixed ones of this generator.
    return int((uint64_t(state) * uint32_t(n)) >> 32);
}
