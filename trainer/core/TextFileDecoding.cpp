/*
 * Tells UTF-8 from legacy bytes and turns text into one byte per character. Validation, trimming
 * of cut lines and conversion all step through the bytes with sequenceAt, so they agree on what a
 * character is. decode judges a whole buffer; readLines first collects raw lines from a device and
 * converts them only after judging the block. clipboardFileBytes starts from UTF-16 text instead.
 * No state is kept between calls, but readLines moves the device's position.
 */
#include "trainer/core/TextFileDecoding.h"

#include "platform/Codepage.h"
#include "trainer/core/Helpers.h"

#include <QIODevice>
#include <algorithm>
#include <array>

namespace TextFileDecoding {

namespace {

// cut means that the bytes seen so far fit a sequence but the data ended before it was complete.
enum class Step { valid, invalid, cut };

struct Sequence {
    Step step = Step::invalid;
    int length = 1; // bytes taken; 1 for an invalid byte
    char32_t codePoint = 0;
};

// The sequence starting at i. The second byte's range carries the rules against overlong
// forms, surrogates and code points beyond U+10FFFF.
Sequence sequenceAt(QByteArrayView bytes, qsizetype i)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return { Step::valid, 1, lead };
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t cp = 0;
    // C0 and C1 are left out because they could only start overlong forms of ASCII. For C3 A4 the
    // lead gives 3, and 3 * 64 + 0x24 is 0xE4, "ä".
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    }
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        // E0 A0 starts at U+0800, the first code point that needs three bytes; ED 9F ends at
        // U+D7FF, just below the surrogates.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    }
    else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    }
    else {
        // The defaults mean invalid with length 1, so callers can step on by one byte and always
        // advance.
        return {};
    }
    for (int k = 1; k < length; ++k) {
        // Tested before the byte is read, so nothing beyond the end is touched. A wrong byte
        // earlier in the sequence has already made it invalid rather than cut.
        if (i + k >= bytes.size())
            return { Step::cut, int(bytes.size() - i), 0 };
        const unsigned char c = byte(i + k);
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
            return {};
        cp = (cp << 6) | (c & 0x3F);
    }
    return { Step::valid, length, cp };
}

// One byte of a line longer than this many bytes per character never fits the line's room.
constexpr int maxUtf8Length = 4;
constexpr qint64 skipChunk = 64 * 1024;

// Reads the rest of the current line (its end included) without keeping it.
void skipRestOfLine(QIODevice& device)
{
    std::array<char, skipChunk> buffer;
    while (!device.atEnd()) {
        // readLine stores at most one byte less than the buffer size, so a long line takes several
        // rounds until its LF is the last byte read.
        const qint64 n = device.readLine(buffer.data(), qint64(buffer.size()));
        if (n <= 0 || buffer[size_t(n - 1)] == '\n')
            return;
    }
}

// cut records that the bytes may end inside a character, which the later validation has to allow
// for.
struct RawLine {
    QByteArray bytes;
    bool cut = false;
};

RawLine readRawLine(QIODevice& device, qint64 maxBytes)
{
    RawLine line;
    // readLine stops after maxSize - 1 bytes; one more lets a line of exactly maxBytes keep its LF.
    line.bytes = device.readLine(maxBytes + 2);
    if (line.bytes.endsWith('\n')) {
        line.bytes.chop(1);
    }
    else if (!device.atEnd()) {
        // The rest is consumed so that the next call starts on a new line. A last line without LF
        // is not cut, since the device is at its end.
        line.cut = true;
        skipRestOfLine(device);
    }
    if (!line.cut && line.bytes.endsWith('\r'))
        line.bytes.chop(1);
    if (line.bytes.size() > maxBytes) {
        line.bytes.truncate(maxBytes);
        line.cut = true;
    }
    return line;
}

bool hasHighByte(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

// A cut line may end inside a character; those bytes belong to the part that was cut off.
QByteArrayView withoutCutTail(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size();) {
        const Sequence s = sequenceAt(bytes, i);
        if (s.step == Step::cut)
            return bytes.first(i);
        i += s.length;
    }
    return bytes;
}

} // namespace

bool isValidUtf8(QByteArrayView bytes, CutTail tail)
{
    for (qsizetype i = 0; i < bytes.size();) {
        const Sequence s = sequenceAt(bytes, i);
        if (s.step == Step::invalid)
            return false;
        if (s.step == Step::cut)
            return tail == CutTail::allowed;
        i += s.length;
    }
    return true;
}

bool startsWithUtf8Bom(QByteArrayView bytes)
{
    return bytes.startsWith(QByteArrayView("\xEF\xBB\xBF", 3));
}

QByteArray utf8ToWin1252(QByteArrayView bytes)
{
    QByteArray out;
    // Each step takes at least one byte and appends exactly one, so the output never outgrows the
    // input.
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const Sequence s = sequenceAt(bytes, i);
        if (s.step != Step::valid) {
            // Resumes at the very next byte: E2 82 41 becomes two blanks and "A".
            out.append(' ');
            ++i;
            continue;
        }
        // The range test comes first because the cast to char16_t would drop the upper bits and
        // turn U+10041 into "A".
        const int b = s.codePoint > 0xFFFF ? -1 : platform::unicodeToWin1252(char16_t(s.codePoint));
        out.append(b < 0 ? ' ' : char(b));
        i += s.length;
    }
    return out;
}

DecodedText decode(QByteArrayView bytes)
{
    if (startsWithUtf8Bom(bytes))
        return { utf8ToWin1252(bytes.sliced(3)), TextOrigin::unicode };
    // Pure ASCII stays legacy, as it reads the same either way.
    if (hasHighByte(bytes) && isValidUtf8(bytes))
        return { utf8ToWin1252(bytes), TextOrigin::unicode };
    return { bytes.toByteArray(), TextOrigin::legacy };
}

DecodedLines readLines(QIODevice& device, qint64 skip, int count, int maxChars)
{
    DecodedLines result;
    bool bom = false;
    // peek leaves the position alone, so the first bytes are still read as text when there is no
    // mark.
    if (device.pos() == 0 && startsWithUtf8Bom(device.peek(3))) {
        device.skip(3);
        bom = true;
    }
    for (qint64 i = 0; i < skip && !device.atEnd(); ++i)
        skipRestOfLine(device);

    // Enough bytes for maxChars characters even if each takes four: 80 characters allow 320 bytes.
    // A negative maxChars counts as 0.
    const qint64 maxBytes = qint64(std::max(0, maxChars)) * maxUtf8Length;
    QList<RawLine> raw;
    for (int i = 0; i < count && !device.atEnd(); ++i)
        raw.append(readRawLine(device, maxBytes));

    bool unicode = bom;
    if (!bom) {
        bool anyHigh = false;
        bool valid = true;
        for (const RawLine& line : raw) {
            anyHigh = anyHigh || hasHighByte(line.bytes);
            // One invalid line makes the whole block legacy.
            valid = valid && isValidUtf8(line.bytes, line.cut ? CutTail::allowed : CutTail::no);
        }
        unicode = anyHigh && valid;
    }
    result.origin = unicode ? TextOrigin::unicode : TextOrigin::legacy;
    for (const RawLine& line : raw) {
        QByteArray text
            = unicode ? utf8ToWin1252(line.cut ? withoutCutTail(line.bytes) : QByteArrayView(line.bytes)) : line.bytes;
        // Cut only after conversion, when one byte is one character; earlier it would count UTF-8
        // bytes.
        text.truncate(maxChars);
        result.lines.append(text);
    }
    return result;
}

QByteArray clipboardFileBytes(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        // A surrogate pair is one character, so it gives one blank and both halves are consumed.
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out.append(' ');
            ++i;
            continue;
        }
        const int b = platform::unicodeToWin1252(ch);
        if (b < 0) {
            out.append(' ');
            continue;
        }
        const auto c = static_cast<unsigned char>(b);
        // Bytes that are untypeable in both readings are kept as they are.
        const bool misreadAsDos = isUntypeable(c) && !isUntypeable(platform::oemToAnsi(c));
        out.append(misreadAsDos ? ' ' : char(c));
    }
    return out;
}

} // namespace TextFileDecoding
