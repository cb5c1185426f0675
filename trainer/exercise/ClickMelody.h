#pragma once
// The built-in tune: the melody of click mode 5, which plays one note per keystroke, and the
// tune the music studio can play as its demonstration. Entries 1 ... 315 hold a note number of
// the note driver (1 ... 58) and a note length (1 ... 16); entry 0 is unused.
#include <array>
#include <cstdint>

struct MelodyNote {
    uint8_t note;
    uint8_t length;
};

inline constexpr int clickMelodyLength = 315;

const std::array<MelodyNote, clickMelodyLength + 1>& clickMelody();
