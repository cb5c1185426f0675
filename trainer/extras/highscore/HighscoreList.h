#pragma once
// The rules of the highscore list: who may enter, where a new entry lands, which line is
// selected and how a line reads. Pure functions on the 15 entries of "KERTE.DAT"; the
// prompt, the dialog and the file are left to HighscoreFeature.
#include "trainer/core/HighscoreFile.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>

// The result of a series as it would be entered.
struct HighscoreResult {
    int16_t points = 0;
    uint8_t lesson = 0;          // the low byte of lessonNumber
    Real6::Bytes errorPercent{}; // see highscoreErrorPercent
    QByteArray name;             // Windows-1252; empty: nothing is entered
    QDate date;
};

// wrong * 100 / (correct + wrong) as stored; 0 % when no key was struck.
Real6::Bytes highscoreErrorPercent(int64_t correct, int64_t wrong);
// Day and month with two digits each and the year with two digits: "16.12.26".
QByteArray highscoreDateText(const QDate& date);

// Whether points beat the weakest entry, the last of the sorted list.
bool beatsWeakestEntry(const HighscoreFile::Entries& entries, int16_t points);
// Overwrites the weakest entry when the result beats it and carries a name.
bool insertResult(HighscoreFile::Entries& entries, const HighscoreResult& result);
// By falling points; equal points keep their order, so a new entry lands below older ones.
void sortEntries(HighscoreFile::Entries& entries);
// The topmost entry with the result's points, lesson and stored error bytes; -1 when none
// or when the result has no points.
int selectedEntry(const HighscoreFile::Entries& entries, const HighscoreResult& result);

// The list line of the entry at position 1 ... 15.
QString highscoreLine(int position, const HighscoreEntry& entry);
