#pragma once
// The keyboard as a piano: which typed key plays which of the 24 notes of two octaves, the
// note names, the octave range texts and the marks the studio lights for a note. Tables only;
// sounding the notes and the key captions belong to the piano and studio features.
#include <QString>

inline constexpr int pianoKeyCount = 24;

// Index 1 ... 24 of a key by its keystroke command (character code; Backspace 8, Tab 9,
// Enter 140). The space bar plays index 21 like the key "´"; every other key gives 0.
int pianoKeyIndex(int command);
// The command of the piano key of index 1 ... 24 (the key the space bar shares is "´"); 0 else.
int pianoKeyCommand(int index);
// "" for 0, then "c", "cis", ... "h" twice over.
QString noteNames(int index);
// Note of the sound driver that index i plays on the piano at an octave of 1 ... 6.
inline int pianoNote(int octave, int index) { return 12 * (octave - 1) + index; }
// "Große und kleine Oktave" ... for the octaves 1 ... 6; empty outside.
QString octaveRangeText(int octave);

// The studio's display of a note value: index 1 ... 24 for a pitch, 0 for a rest or below.
int noteDisplayIndex(int note);
// Staff mark 621 ... 634 that notes 25 ... 48 light; 0 for other notes.
int staffMarkControl(int note);
// The notes of the marked octaves that need the "#" beside the staff.
bool isSharpNote(int note);
