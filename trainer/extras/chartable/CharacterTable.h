#pragma once
// The rows of the character-set table: every code 1 ... 255 with the character it shows in the
// Windows (ANSI, Windows-1252) set and in the DOS (OEM, code page 850) set.
#include <QString>

inline constexpr int characterTableRows = 255;

// The character byte shows in the Windows set: tab, line feed and carriage return as arrows,
// other control codes as an empty box.
char16_t ansiGlyph(unsigned char byte);
// The character byte shows on a DOS screen: code page 850 with the DOS pictures for 1 ... 31, 127.
char16_t oemGlyph(unsigned char byte);

// The code right-aligned in three places, two blanks, then the character.
QString ansiRowText(int code);
QString oemRowText(int code);
