#include "trainer/core/SettingsStore.h"

#include "platform/Codepage.h"
#include "platform/IniDocument.h"
#include "platform/IniFile.h"
#include "trainer/core/TrainerState.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <limits>

using platform::readIniInt;
using platform::readIniString;
using platform::writeIniString;

namespace {

// Text settings hold up to 39 characters plus the terminator of the old buffers.
constexpr int textBuffer = 40;
// The click file may be a full path (a file chosen outside the program directory).
constexpr int pathBuffer = 257;
// Family names of the desktop's fonts may be longer than the other texts; a name cut short
// would bring back a different font after a restart.
constexpr int fontNameBuffer = 256;

using platform::IniDocument;

bool readFlag(const IniDocument& doc, const char* section, const char* key, bool fallback)
{
    return doc.readInt(section, key, fallback ? 1 : 0) == 1;
}

int16_t readShort(const IniDocument& doc, const char* section, const char* key, int16_t fallback)
{
    return static_cast<int16_t>(doc.readInt(section, key, fallback));
}

uint8_t readByte(const IniDocument& doc, const char* section, const char* key, uint8_t fallback)
{
    return static_cast<uint8_t>(doc.readInt(section, key, fallback));
}

// A number that only makes sense within lowest ... highest; anything else from an edited or
// damaged file gives the default, so the bad value is never shown, used or saved again.
int32_t readRanged(const IniDocument& doc, const char* section, const char* key, int32_t fallback, int32_t lowest,
    int32_t highest)
{
    const int32_t value = doc.readInt(section, key, fallback);
    return value >= lowest && value <= highest ? value : fallback;
}

// A font height: 0 for the default size, a character height (positive) or a cell height
// (negative) a window can still show.
int16_t readFontHeight(const IniDocument& doc, const char* section, const char* key, int16_t fallback)
{
    constexpr int smallest = 6;
    constexpr int largest = 200;
    const int32_t value = doc.readInt(section, key, fallback);
    const int32_t size = value < 0 ? -value : value;
    return value == 0 || (size >= smallest && size <= largest) ? static_cast<int16_t>(value) : fallback;
}

// A number written as the whole value (sign and digits only); colours are stored so, and a
// half-readable value would give a wrong colour rather than the default.
int32_t readStrictLong(const IniDocument& doc, const QByteArray& section, const QByteArray& key, int32_t fallback)
{
    const QByteArray text = doc.readString(section, key, QByteArray(), 20);
    if (text.isEmpty())
        return fallback;
    qsizetype i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size())
        return fallback;
    for (qsizetype j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9')
            return fallback;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return fallback;
    return static_cast<int32_t>(value);
}

// Windows face names of the old settings files, mapped to the metric-compatible fonts the
// program ships with; the rest falls to fontconfig.
void installFontSubstitutions()
{
    static const bool installed = [] {
        QFont::insertSubstitutions(
            QStringLiteral("Courier New"), { QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono") });
        QFont::insertSubstitutions(
            QStringLiteral("Courier"), { QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono") });
        QFont::insertSubstitutions(
            QStringLiteral("Arial"), { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
        QFont::insertSubstitutions(
            QStringLiteral("Times New Roman"), { QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif") });
        QFont::insertSubstitutions(
            QStringLiteral("MS Sans Serif"), { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
        QFont::insertSubstitutions(
            QStringLiteral("System"), { QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans") });
        return true;
    }();
    (void)installed;
}

// The stored height is the negated logical height of the old font request: a positive value
// asks for that character height (the em size, which is Qt's pixel size), a negative one for
// that cell height (ascent plus descent), 0 for the default size.
void applyHeight(QFont& font, int storedHeight)
{
    if (storedHeight > 0) {
        font.setPixelSize(storedHeight);
    }
    else if (storedHeight < 0) {
        const int cell = -storedHeight;
        constexpr int probe = 100;
        font.setPixelSize(probe);
        const QFontMetricsF metrics(font);
        const qreal probeCell = metrics.ascent() + metrics.descent();
        const int size = probeCell > 0 ? int(std::lround(cell * probe / probeCell)) : cell;
        font.setPixelSize(std::max(1, size));
    }
}

void applyWeight(QFont& font, int weight)
{
    if (weight <= 0)
        font.setWeight(QFont::Normal);
    else
        font.setWeight(static_cast<QFont::Weight>(std::min(weight, 1000)));
}

QFont makeFont(const QByteArray& face, int storedHeight, int weight, bool italic)
{
    installFontSubstitutions();
    QFont font(platform::fromWin1252(face));
    font.setStyleHint(QFont::AnyStyle, QFont::PreferQuality);
    applyHeight(font, storedHeight);
    applyWeight(font, weight);
    font.setItalic(italic);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// The key under which the lesson number is kept while no user has been chosen. User names
// have at least two characters, so a single character never meets one of them, and an empty
// key would make a line the file cannot be read back from.
QByteArray lessonKey(const QString& user)
{
    return user.isEmpty() ? QByteArray("*") : platform::toWin1252(user);
}

} // namespace

void loadSettings(Settings& s, const QString& path)
{
    const Settings d;
    IniDocument doc;
    doc.load(path);
    s.messageSounds = readFlag(doc, "Ton", "Msg", d.messageSounds);
    s.errorSound = readFlag(doc, "Ton", "Fehler", d.errorSound);
    s.keyClicks = readFlag(doc, "Ton", "Tasten", d.keyClicks);
    s.configuredClickMode = static_cast<uint8_t>(readRanged(doc, "Ton", "Klick", d.configuredClickMode, 1, 5));
    s.clickPitch = static_cast<int16_t>(readRanged(doc, "Ton", "TonHoehe", d.clickPitch, 1, 84));
    s.clickWav = doc.readString("Ton", "Wav", d.clickWav, pathBuffer);
    s.metronome = readFlag(doc, "Ton", "Taktgeber", d.metronome);

    s.tempoPeriod = readShort(doc, "Tempo", "Tempo", d.tempoPeriod);
    // The period divides click lengths and drives the timer: a value outside 1 ... 1000 from
    // an edited file would stop the running text or divide by zero.
    if (s.tempoPeriod < 1 || s.tempoPeriod > 1000)
        s.tempoPeriod = d.tempoPeriod;
    s.autoTempo = readFlag(doc, "Tempo", "Anpassen", d.autoTempo);

    s.runningFontName = doc.readString("Schrift", "LName", d.runningFontName, fontNameBuffer);
    s.runningFontSize = readFontHeight(doc, "Schrift", "LGroesse", d.runningFontSize);
    s.runningFontWeight = readShort(doc, "Schrift", "LFett", d.runningFontWeight);
    s.runningFontItalic = readByte(doc, "Schrift", "LKursiv", d.runningFontItalic);
    s.keyboardFontName = doc.readString("Schrift", "TName", d.keyboardFontName, fontNameBuffer);
    s.keyboardFontSize = readFontHeight(doc, "Schrift", "TGroesse", d.keyboardFontSize);
    s.keyboardFontWeight = readShort(doc, "Schrift", "TFett", d.keyboardFontWeight);
    s.runningTextBackground = readStrictLong(doc, "Schrift", "LBGColor", d.runningTextBackground);
    s.keyboardBackground = readStrictLong(doc, "Schrift", "TColor", d.keyboardBackground);
    s.runningTextColour = readStrictLong(doc, "Schrift", "LColor", d.runningTextColour);

    s.quickClock = readByte(doc, "Quick", "Uhr", d.quickClock);

    s.part3Length = readShort(doc, "Aufbau", "3", d.part3Length);
    s.part4Repeat = readShort(doc, "Aufbau", "4W", d.part4Repeat);
    s.part4Length = readShort(doc, "Aufbau", "4", d.part4Length);

    s.cursorChar = static_cast<uint8_t>(readRanged(doc, "Allgem", "Cursor", d.cursorChar, 1, 255));
    s.noWaitForCorrectKey = readFlag(doc, "Allgem", "Immer", d.noWaitForCorrectKey);
}

bool saveSettings(const Settings& s, uint8_t clickModeInEffect, const QString& path)
{
    // One read and one atomic write: a failure leaves the whole old file, never half the settings.
    IniDocument doc;
    if (doc.load(path) == IniDocument::LoadResult::unreadable)
        return false;
    bool ok = true;
    auto number = [&](const char* section, const char* key, int32_t value) { ok = doc.setInt(section, key, value) && ok; };
    auto text = [&](const char* section, const char* key, const QByteArray& value, int buffer = textBuffer) {
        ok = doc.setString(section, key, value.left(buffer - 1)) && ok;
    };
    number("Ton", "Msg", s.messageSounds ? 1 : 0);
    number("Ton", "Fehler", s.errorSound ? 1 : 0);
    number("Ton", "Tasten", s.keyClicks ? 1 : 0);
    number("Ton", "Klick", clickModeInEffect);
    number("Ton", "TonHoehe", s.clickPitch);
    text("Ton", "Wav", s.clickWav, pathBuffer);
    number("Ton", "Taktgeber", s.metronome ? 1 : 0);

    number("Tempo", "Tempo", s.tempoPeriod);
    number("Tempo", "Anpassen", s.autoTempo ? 1 : 0);

    text("Schrift", "LName", s.runningFontName, fontNameBuffer);
    number("Schrift", "LGroesse", s.runningFontSize);
    number("Schrift", "LFett", s.runningFontWeight);
    number("Schrift", "LKursiv", s.runningFontItalic);
    text("Schrift", "TName", s.keyboardFontName, fontNameBuffer);
    number("Schrift", "TGroesse", s.keyboardFontSize);
    number("Schrift", "TFett", s.keyboardFontWeight);
    number("Schrift", "LBGColor", s.runningTextBackground);
    number("Schrift", "TColor", s.keyboardBackground);
    number("Schrift", "LColor", s.runningTextColour);

    number("Quick", "Uhr", s.quickClock);

    number("Aufbau", "3", s.part3Length);
    number("Aufbau", "4W", s.part4Repeat);
    number("Aufbau", "4", s.part4Length);

    number("Allgem", "Cursor", s.cursorChar);
    number("Allgem", "Immer", s.noWaitForCorrectKey ? 1 : 0);
    return doc.save(path) && ok;
}

bool saveLessonNumber(const TrainerState& state)
{
    if (state.method != TrainingMethod::lessons)
        return true;
    return writeIniLong(state.settingsPath, "Lektion", lessonKey(state.currentUser), state.lessonNumber);
}

int16_t readLessonNumber(const QString& user, const QString& path)
{
    const int value = readIniInt("Lektion", lessonKey(user), 1, path);
    return static_cast<int16_t>(value >= 1 && value <= 100 ? value : 1);
}

int32_t readIniLong(const QByteArray& section, const QByteArray& key, int32_t fallback, const QString& path)
{
    IniDocument doc;
    doc.load(path);
    return readStrictLong(doc, section, key, fallback);
}

bool writeIniLong(const QString& path, const QByteArray& section, const QByteArray& key, int32_t value)
{
    return writeIniString(section, key, QByteArray::number(value), path);
}

QColor colourFromRef(int32_t ref)
{
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

int32_t refFromColour(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QFont makeRunningTextFont(const Settings& s)
{
    return makeFont(s.runningFontName, s.runningFontSize, s.runningFontWeight, s.runningFontItalic != 0);
}

QFont makeKeyboardFont(const Settings& s)
{
    return makeFont(s.keyboardFontName, s.keyboardFontSize, s.keyboardFontWeight, false);
}

QBrush makeBackgroundBrush(int32_t keyboardBackground)
{
    if (keyboardBackground >= 1 && keyboardBackground <= 3)
        return QBrush(backgroundPattern(keyboardBackground));
    return QBrush(colourFromRef(keyboardBackground));
}

QImage backgroundPattern(int number)
{
    // Light grey with a dot in every second pixel of every second row: white for the first
    // pattern, yellow for the others; the second leaves out the last column and the last row.
    const QColor grey(192, 192, 192);
    const QColor dot = number == 1 ? QColor(255, 255, 255) : QColor(255, 255, 0);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(grey);
    if (number < 1 || number > 3)
        return image;
    for (int y = 1; y < 8; y += 2)
        for (int x = 1; x < 8; x += 2) {
            if (number == 2 && (x == 7 || y == 7))
                continue;
            image.setPixelColor(x, y, dot);
        }
    return image;
}
