/*
 * Collects helpers that reach dialogs and the clock through the platform services, format numbers,
 * and answer questions about single characters. They keep no state of their own, apart from the
 * one MessageText that messageText() shares between its callers.
 */
#include "trainer/core/Helpers.h"

#include "platform/Services.h"

#include <QFile>

int beepMessageBox(bool messageSounds, int beepCode, QWidget* owner, const QString& text, const QString& title,
                   int style)
{
    auto& s = platform::services();
    if (messageSounds)
        s.dialogs->beep(beepCode);
    return s.dialogs->messageBox(owner, text, title, style);
}

MessageText& MessageText::append(const QString& piece)
{
    // With 510 characters stored, a piece of 5 adds its first 2; once the buffer is full, further
    // pieces add nothing.
    const qsizetype room = capacity - buffer.size();
    if (room > 0)
        buffer.append(piece.left(room));
    return *this;
}

MessageText& MessageText::appendNumber(int16_t value)
{
    return append(numberText(value));
}

int MessageText::show(QWidget* owner, const QString& title, int style) const
{
    return platform::services().dialogs->messageBox(owner, buffer, title, style);
}

MessageText& messageText()
{
    // Created at the first call and kept until the program ends. Text from an earlier message
    // remains in it until clear() is called.
    static MessageText text;
    return text;
}

void busyWait(uint32_t ms)
{
    platform::services().clock->busyWait(ms);
}

QString twoDigits(int value)
{
    // 7 becomes "07"; the width is a minimum, so 123 stays "123".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString numberText(int32_t value)
{
    return QString::number(value);
}

QString realText(double value, int width, int decimals)
{
    // Pads on the left: 3.14159 with width 6 and 2 decimals gives two spaces and "3.14".
    return QStringLiteral("%1").arg(value, width, 'f', decimals, QLatin1Char(' '));
}

// Works by exclusion: a code is untypeable unless it is listed here. '@' is 64, just past the
// range ending at 63, so it gives true.
bool isUntypeable(unsigned char c)
{
    if (c == ' ' || (c >= 33 && c <= 63) || (c >= 'A' && c <= 'Z') || c == '^' || c == '_' || c == '`'
        || (c >= 'a' && c <= 'z'))
        return false;
    switch (c) {
    case 167: case 176: case 196: case 214: case 220: case 223: case 228: case 246: case 252:
        return false;
    default:
        return true;
    }
}

// Characters without an entry come back unchanged, among them the space and capitals, so the
// result is no proof that a shifted form exists.
unsigned char shiftedCharacter(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 'a' + 'A');
    switch (c) {
    case '#': return '\'';
    case '+': return '*';
    case ',': return ';';
    case '-': return '_';
    case '.': return ':';
    case '0': return '=';
    case '1': return '!';
    case '2': return '"';
    case '3': return 167;
    case '4': return '$';
    case '5': return '%';
    case '6': return '&';
    case '7': return '/';
    case '8': return '(';
    case '9': return ')';
    case '<': return '>';
    case '^': return 176;
    case 180: return '`';
    case 223: return '?';
    case 228: return 196;
    case 246: return 214;
    case 252: return 220;
    default: return c;
    }
}

std::optional<QByteArray> readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll() has no failure result of its own, so a read broken off midway shows only in
    // error(). An empty file gives an empty array, not nullopt.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}
