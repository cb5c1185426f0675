/*
 * Resets settings to their defaults and turns their plain numbers and names into the Qt colours,
 * fonts and brushes the window paints with.
 */
#include "trainer/app/SettingsStore.h"

#include "trainer/app/TrainerState.h"

// Interim: defaults only, until the store reads and writes the settings file.
void loadSettings(Settings& settings, const QString&)
{
    settings = Settings{};
}

void saveSettings(const Settings&, uint8_t, const QString&) {}
void saveLessonNumber(const TrainerState&) {}
int16_t readLessonNumber(const QString&, const QString&) { return 1; }
int32_t readIniLong(const QByteArray&, const QByteArray&, int32_t fallback, const QString&) { return fallback; }
bool writeIniLong(const QString&, const QByteArray&, const QByteArray&, int32_t) { return false; }

// Red sits in the lowest byte, so 0xFF8000 gives red 0, green 128 and blue 255. Bits above the
// third byte are ignored.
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
    QFont f(QString::fromLatin1(s.runningFontName));
    f.setPixelSize(s.runningFontSize);
    // A numeric weight becomes a plain yes or no: 400 stays normal, 600 and 700 are bold.
    f.setBold(s.runningFontWeight >= 600);
    f.setItalic(s.runningFontItalic != 0);
    return f;
}

QFont makeKeyboardFont(const Settings& s)
{
    QFont f(QString::fromLatin1(s.keyboardFontName));
    f.setPixelSize(s.keyboardFontSize);
    return f;
}

QBrush makeBackgroundBrush(int32_t v)
{
    // The values 1 to 3 select a pattern, so they cannot mean the almost black reds they would be
    // as colours; 0 is still plain black.
    if (v >= 1 && v <= 3)
        return QBrush(backgroundPattern(v));
    return QBrush(colourFromRef(v));
}

QImage backgroundPattern(int)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    return img;
}
