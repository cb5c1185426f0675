/*
 * Computes the biorhythm from plain dates: an entry is checked, the days from birth to the shown
 * month are counted, and that count is the starting point for the sine values of each curve.
 * bioEntryRefusal belongs before bioDayCount, which does not check its dates. The zodiac lookup
 * stands apart from this path, and the birth date is kept between runs in the settings file.
 */
#include "trainer/extras/biorhythm/Biorhythm.h"

#include "platform/IniFile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace {

// Days since 1.3. of year 0 in the proleptic Gregorian calendar; any year of the edits fits.
int64_t dayNumber(int64_t year, int month, int day)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    if (month <= 2)
        --year;
    // Division truncates toward zero; subtracting 399 makes it round down for negative years,
    // which keeps yearOfEra within 0 to 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // The fraction reproduces the month lengths from March on: 1 March gives 0, 1 April 31 and 1
    // January 306.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

} // namespace

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int plainMonthLength(int month)
{
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 gets 31 instead of reading past the table.
    return month >= 1 && month <= 12 ? lengths[month - 1] : 31;
}

int monthLength(int month, int year)
{
    return month == 2 && isLeapYear(year) ? 29 : plainMonthLength(month);
}

// Returns the message of the first rule broken, or nullopt when the entry is acceptable. The month
// ranges are tested before the calendar checks that depend on them.
std::optional<QString> bioEntryRefusal(const BioEntry& e)
{
    auto date = [](int day, int month, int year) {
        return QStringLiteral("%1.%2.%3").arg(day).arg(month).arg(year);
    };
    if (e.birth.day < 1 || e.birth.day > 31)
        return QStringLiteral("Der Geburtstag ist eine Zahl von 1 bis 31 !");
    if (e.birth.month < 1 || e.birth.month > 12)
        return QStringLiteral("Der Geburtsmonat ist eine Zahl von 1 bis 12 !");
    if (e.birth.day > monthLength(e.birth.month, e.birth.year))
        return QStringLiteral("Den Geburtstag %1 gibt es nicht im Kalender !")
            .arg(date(e.birth.day, e.birth.month, e.birth.year));
    if (e.shownDay < 1 || e.shownDay > 31)
        return QStringLiteral("Der Anzeigestag ist eine Zahl von 1 bis 31 !");
    if (e.shownMonth < 1 || e.shownMonth > 12)
        return QStringLiteral("Der Anzeigemonat ist eine Zahl von 1 bis 12 !");
    if (e.shownDay > monthLength(e.shownMonth, e.shownYear))
        return QStringLiteral("Den Anzeigetag %1 gibt es nicht im Kalender !")
            .arg(date(e.shownDay, e.shownMonth, e.shownYear));
    if (e.shownYear < e.birth.year)
        return QStringLiteral("Das Anzeigejahr ist kleiner als das Geburtsjahr !");
    // Within the birth year the shown month has to come after the birth month, so an accepted
    // entry never leads to a negative day count.
    if (e.shownYear == e.birth.year && e.shownMonth <= e.birth.month)
        return QStringLiteral("Der Anzeigemonat ist kleiner/gleich dem Geburtsmonat !");
    return std::nullopt;
}

int32_t bioDayCount(const BioDate& birth, int shownMonth, int shownYear)
{
    // Counts up to the day before the shown month begins. For a birth on 5 June and July of the
    // same year, 26 - 1 gives 25, the age in days on 30 June.
    const int64_t days = dayNumber(shownYear, shownMonth, 1) - 1 - dayNumber(birth.year, birth.month, birth.day);
    // Four-digit years keep this far inside 32 bits; the clamp only guards odd edits.
    return int32_t(std::clamp<int64_t>(days, INT32_MIN / 2, INT32_MAX / 2));
}

int bioValue(int64_t t, const BioCurve& curve, int height)
{
    // The phase is reduced first, so that old ages keep the precision of the sine.
    const int64_t phase = ((t - curve.offset) % curve.period + curve.period) % curve.period;
    // Truncation rounds toward zero, so rises and falls of equal size give values of equal size,
    // within -height to height.
    return int(std::trunc(std::sin(2 * std::numbers::pi * double(phase) / curve.period) * height));
}

std::array<int, 34> bioCurveValues(int32_t dayCount, const BioCurve& curve, int height)
{
    std::array<int, 34> values{};
    for (int i = 0; i < 34; ++i)
        values[std::size_t(i)] = bioValue(int64_t(dayCount) + i, curve, height);
    return values;
}

ZodiacSign zodiacSign(int day, int month)
{
    // Leap days are left out so that a date has the same sign in every year: 21 March is 31 + 28 +
    // 21 = 80, just past Fische. 29 February counts as 60, like 1 March.
    int dayOfYear = day;
    for (int m = 1; m < month && m <= 12; ++m)
        dayOfYear += plainMonthLength(m);

    struct Row {
        int last;
        const char* sign;
        const char* strengths;
        const char* weaknesses;
        const char* partners;
    };
    // The rows must stay in ascending order of their last day, because the search takes the first
    // one that reaches dayOfYear.
    static const Row rows[] = {
        {20, "Steinbock.", "ausdauernd,verläßlich,selbstbeherrscht,besonnen", "perfektionistisch,verbissen,überkritisch",
            "Stier,Jungfrau,Skorpion,Fische"},
        {50, "Wassermann.", "freiheitsliebend,unvoreingenommen,interessiert", "unverbindlich,unsicher,distanziert",
            "Zwillinge,Waage,Widder,Schütze"},
        {79, "Fische.", "einfühlsam,intuitiv,mitfühlend,phantasievoll", "standpunktlos,entschlußunfähig",
            "Krebs,Skorpion,Stier,Steinbock"},
        {110, "Widder.", "energisch,tatkräftig,begeisterungsfähig,ehrlich", "leicht reizbar,taktlos,ungeduldig",
            "Löwe,Schütze,Wassermann,Zwillinge"},
        {140, "Stier.", "friedliebend,gutmütig,beständig,treu,realistisch", "schwerfällig,jähzornig,genußsüchtig",
            "Steinbock,Jungfrau,Krebs,Fische"},
        {172, "Zwillinge.", "wißbegierig,aufgeschlossen,vielseitig,sachlich", "oberflächlich,sprunghaft,besserwisserisch",
            "Waage,Wassermann,Widder,Löwe"},
        {203, "Krebs.", "sensibel,empfindsam,phantasievoll,häuslich", "verschlossen,unrealistisch,launisch",
            "Skorpion,Fische,Stier,Jungfrau"},
        {235, "Löwe.", "selbstbewußt,optimistisch,großmütig,kämpferisch", "geltungssüchtig,überheblich,eitel",
            "Widder,Schütze,Zwilling,Waage"},
        {266, "Jungfrau.", "rational,vernünftig,kritisch,zuverlässig", "pedantisch,mißtrauisch,nörglerisch",
            "Stier,Steinbock,Krebs,Skorpion"},
        {296, "Waage.", "diplomatisch,gerechtigkeitsliebend,charmant", "oberflächlich,willensschwach,leichtsinnig",
            "Zwilling,Wassermann,Löwe,Schütze"},
        {326, "Skorpion.", "leidenschaftlich,willensstark,diszipliniert", "kompromißlos,rachsüchtig,machthungrig",
            "Krebs,Fische,Jungfrau,Steinbock"},
        {355, "Schütze.", "weltoffen,unabhängig,gesellig,großzügig", "selbstgerecht,anmaßend,widerspenstig",
            "Widder,Löwe,Waage,Wassermann"},
    };
    const Row* chosen = &rows[0]; // Steinbock also after day 355
    for (const Row& row : rows) {
        if (dayOfYear <= row.last) {
            chosen = &row;
            break;
        }
    }
    return {QString::fromUtf8(chosen->sign), QString::fromUtf8(chosen->strengths),
        QString::fromUtf8(chosen->weaknesses), QString::fromUtf8(chosen->partners)};
}

// Each part falls back to its own default, so a partly filled file gives a mixed date. Nothing is
// checked here; that is left to bioEntryRefusal.
BioDate readBirthDate(const QString& settingsPath)
{
    BioDate birth;
    birth.year = platform::readIniInt("Bio", "Geb_Jahr", 1971, settingsPath);
    birth.month = platform::readIniInt("Bio", "Geb_Mon", 6, settingsPath);
    birth.day = platform::readIniInt("Bio", "Geb_Tag", 5, settingsPath);
    return birth;
}

bool writeBirthDate(const BioDate& birth, const QString& settingsPath)
{
    // Writing stops at the first failure and parts already written stay, so false can mean that
    // the file holds a mixture of old and new values.
    return platform::writeIniString("Bio", "Geb_Jahr", QByteArray::number(birth.year), settingsPath)
        && platform::writeIniString("Bio", "Geb_Mon", QByteArray::number(birth.month), settingsPath)
        && platform::writeIniString("Bio", "Geb_Tag", QByteArray::number(birth.day), settingsPath);
}
