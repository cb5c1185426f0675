#pragma once
// Turns one key press into the trainer's keystroke command: every key of the German layout
// gives the code of its unshifted character, so "A" and "a" both give 97 and "?" gives 223;
// whether Shift was down is read separately. Pure, so the whole table can be tested.
#include <QString>
#include <Qt>
#include <cstdint>
#include <optional>

namespace platform {

struct KeyPress {
    int key = 0; // Qt::Key
    Qt::KeyboardModifiers modifiers;
    QString text; // what the layout produced; empty for dead keys
    uint32_t nativeScanCode = 0; // X11/evdev key code, 0 when unknown
    uint32_t nativeVirtualKey = 0; // X11 keysym, 0 when unknown
};

// Commands of the keys that are not characters.
namespace keycmd {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int space = 32;
inline constexpr int enter = 140;
inline constexpr int help = 541; // F1
inline constexpr int tempo = 521; // F2
inline constexpr int quit = 502; // Esc
} // namespace keycmd

// The command of a key press, or nothing when the key has no entry (Alt Gr characters,
// keys held with Ctrl or Alt, cursor keys, ...).
std::optional<int> translateKey(const KeyPress& press);

// The command of one typed character, or nothing ("A" -> 97, "?" -> 223, "@" -> nothing).
std::optional<int> commandOfCharacter(char16_t ch);

} // namespace platform
