#pragma once
// Date arithmetic, the three biorhythm curves and the zodiac sign of a birthday, and the birth
// date kept in the settings file. No drawing: BiorhythmDialog paints what this computes.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

struct BioDate {
    int day = 1;
    int month = 1;
    int year = 1971;
};

// The six numbers of the dialog's edits.
struct BioEntry {
    BioDate birth;
    int shownDay = 1;
    int shownMonth = 1;
    int shownYear = 1971;
};

bool isLeapYear(int year); // Gregorian: every 4th year, but not centuries unless divisible by 400
// 28 ... 31; 31 for a month outside 1 ... 12.
int monthLength(int month, int year);
// The month lengths of the chart and the zodiac, February always 28; 31 outside 1 ... 12.
int plainMonthLength(int month);

// Why the entry cannot be drawn (the German message), or nothing when it can. The checks run
// in the dialog's order and the first failure is reported.
std::optional<QString> bioEntryRefusal(const BioEntry& entry);

// Days from the birth date to the last day of the month before the shown month, so that
// dayCount + k is the age in days on day k of the shown month.
int32_t bioDayCount(const BioDate& birth, int shownMonth, int shownYear);

struct BioCurve {
    const char* name; // "Körper", "Seele", "Geist" (UTF-8)
    int period;
    int offset;
    uint32_t rgb; // 0xRRGGBB
};
inline constexpr std::array<BioCurve, 3> bioCurves = {{
    {"Körper", 23, 11, 0x0000FF},
    {"Seele", 28, 2, 0xFF0000},
    {"Geist", 33, 12, 0x00FF00},
}};

// trunc(sin(2 pi (t - offset) / period) * height): positive values lie above the axis.
int bioValue(int64_t t, const BioCurve& curve, int height);
// The 34 values of a curve for the days dayCount + 0 ... dayCount + 33.
std::array<int, 34> bioCurveValues(int32_t dayCount, const BioCurve& curve, int height);

struct ZodiacSign {
    QString sign;       // label 107, e.g. "Wassermann."
    QString strengths;  // label 108
    QString weaknesses; // label 109
    QString partners;   // label 110
};
// By the day of the year of the birthday with February counted as 28 days.
ZodiacSign zodiacSign(int day, int month);

// "Bio"/"Geb_Jahr", "Geb_Mon", "Geb_Tag" of the settings file (defaults 5.6.1971).
BioDate readBirthDate(const QString& settingsPath);
// False when the settings file could not be written.
bool writeBirthDate(const BioDate& birth, const QString& settingsPath);
