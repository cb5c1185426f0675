#pragma once
// The voice files of spelled letters: which file in the program directory speaks a character.
// Names are taken from a fixed table and never built from a character that could act as a path
// separator, a wildcard or a quote; the table in tools/sounds/letters.tsv generates the files.
#include <QString>
#include <QStringList>

// The file name (no directory) for a Windows-1252 character, or an empty string when no file
// speaks it. Letters and digits give "~" + the character + ".wav" (umlauts as UTF-8 names),
// the blank shares "~_.wav", other signs have fixed names such as "~Schraegstrich.wav".
QString spokenLetterFile(unsigned char c);

// The names to try in order: the character's own name, then the name of the same letter in the
// other case (only the small letters are shipped). Empty when no file speaks the character.
QStringList spokenLetterCandidates(unsigned char c);
