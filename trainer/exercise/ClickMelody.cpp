/*
 * Joins six short note tables into one tune and lays it out in an array of fixed length, indexed
 * from 1. The tables hold 222 notes together, fewer than the array has room for, so the tune
 * starts over inside it. The array is built at the first call and shared by later ones.
 */
#include "trainer/exercise/ClickMelody.h"

#include <cstddef>
#include <vector>

namespace {

// Note numbers of one octave from c (37) upwards; g0 and a0 lie below it.
constexpr uint8_t g0 = 32, a0 = 34, h0 = 36;
// Numbers count semitones, twelve to the octave: g is 44 and g0 is 32. The letter h is the German
// name for B natural. New notes must stay within the driver's range of 1 to 58.
constexpr uint8_t c = 37, d = 39, e = 41, f = 42, g = 44, a = 46, h = 48, c2 = 49;

// A medley of old children's songs; where it ends the tune begins again.
// clang-format off
constexpr MelodyNote ducklings[] = {
    {c, 8}, {d, 8}, {e, 8}, {f, 8}, {g, 4}, {g, 4},
    {a, 8}, {a, 8}, {a, 8}, {a, 8}, {g, 2},
    {a, 8}, {a, 8}, {a, 8}, {a, 8}, {g, 2},
    {f, 8}, {f, 8}, {f, 8}, {f, 8}, {e, 4}, {e, 4},
    {d, 8}, {d, 8}, {d, 8}, {d, 8}, {c, 2},
};
constexpr MelodyNote littleHans[] = {
    {g, 4}, {e, 4}, {e, 2}, {f, 4}, {d, 4}, {d, 2},
    {c, 4}, {d, 4}, {e, 4}, {f, 4}, {g, 4}, {g, 4}, {g, 2},
    {g, 4}, {e, 4}, {e, 2}, {f, 4}, {d, 4}, {d, 2},
    {c, 4}, {e, 4}, {g, 4}, {g, 4}, {c, 1},
    {d, 4}, {d, 4}, {d, 4}, {d, 4}, {d, 4}, {e, 4}, {f, 2},
    {e, 4}, {e, 4}, {e, 4}, {e, 4}, {e, 4}, {f, 4}, {g, 2},
    {g, 4}, {e, 4}, {e, 2}, {f, 4}, {d, 4}, {d, 2},
    {c, 4}, {e, 4}, {g, 4}, {g, 4}, {c, 1},
};
constexpr MelodyNote brotherJohn[] = {
    {c, 4}, {d, 4}, {e, 4}, {c, 4}, {c, 4}, {d, 4}, {e, 4}, {c, 4},
    {e, 4}, {f, 4}, {g, 2}, {e, 4}, {f, 4}, {g, 2},
    {g, 8}, {a, 8}, {g, 8}, {f, 8}, {e, 4}, {c, 4},
    {g, 8}, {a, 8}, {g, 8}, {f, 8}, {e, 4}, {c, 4},
    {c, 4}, {g0, 4}, {c, 2}, {c, 4}, {g0, 4}, {c, 2},
};
constexpr MelodyNote littleStar[] = {
    {c, 4}, {c, 4}, {g, 4}, {g, 4}, {a, 4}, {a, 4}, {g, 2},
    {f, 4}, {f, 4}, {e, 4}, {e, 4}, {d, 4}, {d, 4}, {c, 2},
    {g, 4}, {g, 4}, {f, 4}, {f, 4}, {e, 4}, {e, 4}, {d, 2},
    {g, 4}, {g, 4}, {f, 4}, {f, 4}, {e, 4}, {e, 4}, {d, 2},
    {c, 4}, {c, 4}, {g, 4}, {g, 4}, {a, 4}, {a, 4}, {g, 2},
    {f, 4}, {f, 4}, {e, 4}, {e, 4}, {d, 4}, {d, 4}, {c, 2},
};
constexpr MelodyNote joy[] = {
    {e, 4}, {e, 4}, {f, 4}, {g, 4}, {g, 4}, {f, 4}, {e, 4}, {d, 4},
    {c, 4}, {c, 4}, {d, 4}, {e, 4}, {e, 4}, {d, 8}, {d, 2},
    {e, 4}, {e, 4}, {f, 4}, {g, 4}, {g, 4}, {f, 4}, {e, 4}, {d, 4},
    {c, 4}, {c, 4}, {d, 4}, {e, 4}, {d, 4}, {c, 8}, {c, 2},
    {d, 4}, {d, 4}, {e, 4}, {c, 4}, {d, 4}, {e, 8}, {f, 8}, {e, 4}, {c, 4},
    {d, 4}, {e, 8}, {f, 8}, {e, 4}, {d, 4}, {c, 4}, {d, 4}, {g0, 2},
    {e, 4}, {e, 4}, {f, 4}, {g, 4}, {g, 4}, {f, 4}, {e, 4}, {d, 4},
    {c, 4}, {c, 4}, {d, 4}, {e, 4}, {d, 4}, {c, 8}, {c, 2},
};
constexpr MelodyNote ending[] = {
    {g, 8}, {a, 8}, {h, 8}, {c2, 8}, {h, 8}, {a, 8}, {g, 8}, {a0, 8}, {h0, 4}, {c, 2},
};
// clang-format on

template <std::size_t N>
void append(std::vector<MelodyNote>& tune, const MelodyNote (&song)[N])
{
    // N is deduced from the table itself, so notes can be added to or taken from a song without
    // keeping a count anywhere.
    tune.insert(tune.end(), song, song + N);
}

} // namespace

const std::array<MelodyNote, clickMelodyLength + 1>& clickMelody()
{
    // Initialised once, and safely even if two threads make the first call together. The returned
    // reference stays valid until the program ends.
    static const std::array<MelodyNote, clickMelodyLength + 1> melody = [] {
        std::vector<MelodyNote> tune;
        append(tune, ducklings);
        append(tune, littleHans);
        append(tune, brotherJohn);
        append(tune, littleStar);
        append(tune, joy);
        append(tune, ending);
        // The braces zero the array, which leaves the unused entry 0 as note 0 with length 0.
        std::array<MelodyNote, clickMelodyLength + 1> m {};
        // Entry i takes tune note i - 1, wrapped at the end of the tune. Entry 222 is the last
        // note of the ending, entry 223 the first of ducklings again, and entry 315 takes (315 -
        // 1) % 222 = 92, which lies in brotherJohn.
        for (std::size_t i = 1; i < m.size(); ++i)
            m[i] = tune[(i - 1) % tune.size()];
        return m;
    }();
    return melody;
}
