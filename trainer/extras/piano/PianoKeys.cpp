/*
 * Maps typed keys to the 24 piano indexes and turns indexes or notes into names, octave texts and
 * staff marks. Both lookup directions read one table whose slot 0 is filler, so indexes start at 1
 * and 0 means no key. Values outside a function's range give 0, an empty text or false.
 */
#include "trainer/extras/piano/PianoKeys.h"

#include <array>

namespace {

constexpr std::array<int, pianoKeyCount + 1> keyCommands = {
    0, 9, '1', 'q', '2', 'w', 'e', '4', 'r', '5', 't', '6', 'z',
    'u', '8', 'i', '9', 'o', 'p', 223 /* ß */, 252 /* ü */, 180 /* ´ */, '+', 8, 140,
};

constexpr int spaceBarIndex = 21;

} // namespace

int pianoKeyIndex(int command)
{
    // The space bar is not in the table, so it needs its own answer; pianoKeyCommand(21) therefore
    // gives 180, not the space.
    if (command == ' ')
        return spaceBarIndex;
    for (int i = 1; i <= pianoKeyCount; ++i)
        if (keyCommands[std::size_t(i)] == command)
            return i;
    return 0;
}

int pianoKeyCommand(int index)
{
    return index >= 1 && index <= pianoKeyCount ? keyCommands[std::size_t(index)] : 0;
}

QString noteNames(int index)
{
    static const char* const names[12] = {"c", "cis", "d", "dis", "e", "f", "fis", "g", "gis", "a", "ais", "h"};
    if (index < 1 || index > pianoKeyCount)
        return QString();
    return QString::fromLatin1(names[(index - 1) % 12]);
}

QString octaveRangeText(int octave)
{
    switch (octave) {
    case 1: return QStringLiteral("Große und kleine Oktave");
    case 2: return QStringLiteral("Kleine und eingestrichene Oktave");
    case 3: return QStringLiteral("Eingestrichene und zweigestrichene Oktave");
    case 4: return QStringLiteral("Zweigestrichene und dreigestrichene Oktave");
    case 5: return QStringLiteral("Dreigestrichene und viergestrichene Oktave");
    case 6: return QStringLiteral("Viergestrichene und fünfgestrichene Oktave");
    default: return QString();
    }
}

// Folds the notes onto the two octaves of the keyboard: 24 stays 24, 25 starts again at 1 and 34
// gives 10, an a.
int noteDisplayIndex(int note)
{
    return note >= 1 ? (note - 1) % pianoKeyCount + 1 : 0;
}

int staffMarkControl(int note)
{
    // A note and its sharp share one mark; e, h and the top c stand alone.
    static constexpr std::array<int, 24> marks = {
        621, 621, 622, 622, 623, 624, 624, 625, 625, 626, 626, 627,
        628, 628, 629, 629, 630, 631, 631, 632, 632, 633, 633, 634,
    };
    return note >= 25 && note <= 48 ? marks[std::size_t(note - 25)] : 0;
}

bool isSharpNote(int note)
{
    switch (note) {
    case 26: case 28: case 31: case 33: case 35: case 38: case 40: case 43: case 45: case 47:
        return true;
    default:
        return false;
    }
}
