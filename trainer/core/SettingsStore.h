#pragma once
// Reads every setting once at start-up and writes them back on the save command.
// Fonts and the background brush are made from the values read.
#include "trainer/core/Settings.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

struct TrainerState;

void loadSettings(Settings& settings, const QString& path);
// clickModeInEffect is written as "Klick" (the mode in effect at that moment).
// Returns false when a value could not be written; the file then keeps what it had.
bool saveSettings(const Settings& settings, uint8_t clickModeInEffect, const QString& path);
// Writes the lesson number under the user's name, only in the lesson method. While no user
// is chosen (empty name) the number is kept under the key "*". False when the write failed.
bool saveLessonNumber(const TrainerState& state);
int16_t readLessonNumber(const QString& user, const QString& path);

int32_t readIniLong(const QByteArray& section, const QByteArray& key, int32_t fallback, const QString& path);
bool writeIniLong(const QString& path, const QByteArray& section, const QByteArray& key, int32_t value);

// A colour reference 0x00BBGGRR as a colour.
QColor colourFromRef(int32_t ref);
int32_t refFromColour(const QColor& colour);
QFont makeRunningTextFont(const Settings& settings);
QFont makeKeyboardFont(const Settings& settings);
// 1, 2, 3: the 8 x 8 patterns "BACKGROUND", "BACKGROUND2", "BACKGROUND3"; else a solid colour.
QBrush makeBackgroundBrush(int32_t keyboardBackground);
QImage backgroundPattern(int number);
