/*
 * Turns raw bytes into typing material, either drawn from existing text or generated from finger
 * keys, and keeps no state between calls. The origin that readTemplateBlock returns is the value
 * cleanText needs to decide about the DOS step. pickWord usually hands over a word with its
 * leading blank, and appendWord adds one only where it is missing.
 */
#include "trainer/exercise/TextBuilders.h"

#include "platform/Codepage.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/RandomGenerator.h"

#include <QFile>
#include <array>
#include <string_view>

namespace TextBuilders {

QByteArray cleanText(const QByteArray& text, TextOrigin origin)
{
    const bool dosStep = origin == TextOrigin::legacy;
    QByteArray out(text.size() + 1, ' ');
    int w = 0;
    // Length of the current run of blanks, counted after conversion, so untypeable characters
    // lengthen a run too.
    int blanks = 0;
    // The walk includes the terminating zero, which becomes the blank removed at the end.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        auto c = static_cast<unsigned char>(i < text.size() ? text[i] : '\0');
        if (dosStep && isUntypeable(c))
            c = platform::oemToAnsi(c);
        if (isUntypeable(c))
            c = ' ';
        blanks = c == ' ' ? blanks + 1 : 0;
        out[w] = char(c);
        // A fourth blank is written but w stays put, so the next character overwrites it: "a",
        // five blanks and "b" become "a", three blanks and "b".
        if (blanks <= 3)
            ++w;
    }
    out.truncate(w > 0 ? w - 1 : 0);
    return out;
}

QByteArray pickWord(const QByteArray& firstText, const QByteArray& secondText, int p)
{
    const QByteArray& source = p >= 10000 ? secondText : firstText;
    if (p >= 10000)
        p -= 10000;
    const int length = int(source.size());
    auto at = [&](int i) { return i >= 0 && i < length ? source[i] : '\0'; };
    int start = p;
    int end = p + 1;
    // A position on the last character or outside the text falls back to the first word; an empty
    // text gives an empty word.
    if (end >= length || p < 0) {
        start = 0;
        end = 1;
    }
    // In "ab cd ef" position 4 walks back to the blank at 2 and forward to the blank at 5, giving
    // " cd".
    while (at(start) != ' ' && start > 0)
        --start;
    while (at(end) != ' ' && end < length)
        ++end;
    return source.mid(start, std::min(end, length) - start).left(wordRoom);
}

void appendWord(QByteArray& scratch, const QByteArray& word)
{
    if (!word.startsWith(' '))
        scratch.append(' ');
    scratch.append(word);
}

namespace {
// Keys of fingers 1 ... 10 (left little finger to right little finger); the thumbs type blanks.
// The second list is used when digits are included.
struct FingerKeys {
    std::string_view keys;
    std::string_view withDigits;
};
// Indexed by finger number; row 0 is an empty filler that must not be drawn from. The escaped keys
// are Windows-1252 bytes.
const std::array<FingerKeys, 11> fingerKeys = { {
    { "", "" },
    { "<yaq", "<yaq12" },
    { "xsw", "xsw3" },
    { "cde", "cde4" },
    { "vbfgrt", "vbfgrt56" },
    { " ", " " },
    { " ", " " },
    { "nmjhzu", "nmjhzu78" },
    { ",ki", ",ki9" },
    { ".lo", ".lo0" },
    { "-\xF6\xE4#p\xFC+\xDF", "-\xF6\xE4#p\xFC+\xDF" },
} };
} // namespace

bool anyFingerChosen(const FingerDrillSettings& drill)
{
    for (int f = 1; f <= 10; ++f)
        if (drill.selectedFingers[f])
            return true;
    return false;
}

QByteArray fingerDrillText(const FingerDrillSettings& drill, RandomGenerator& random)
{
    QByteArray text;
    // Without a chosen finger no pass would advance l, and the loop below would never end.
    if (!anyFingerChosen(drill))
        return text;
    const int length = std::min<int>(drill.drillLength, exerciseTextRoom);
    const int group = drill.spacing + 1;
    int l = 0;
    while (l < length) {
        for (int f = 1; f <= 10; ++f) {
            if (!drill.selectedFingers[f])
                continue;
            const std::string_view keys = drill.includeDigits ? fingerKeys[f].withDigits : fingerKeys[f].keys;
            text.append(keys[random.next(int(keys.size()))]);
            ++l;
            // l counts blanks as well. With spacing 4 the group is 5, so blanks follow at l = 4
            // and l = 9; the test for group > 0 keeps a spacing of -1 from dividing by zero.
            if (group > 0 && (l + 1) % group == 0) {
                text.append(' ');
                ++l;
            }
        }
    }
    if (text.endsWith(' '))
        text.chop(1);
    // One pass may run over; the text buffer still has its fixed room.
    return text.left(exerciseTextRoom);
}

TemplateBlock readTemplateBlock(const QString& path, int n)
{
    TemplateBlock block;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        block.result = TemplateRead::cannotOpen;
        return block;
    }
    // Block 3 skips 10 lines; an n below 1 reads the first block.
    const qint64 skip = qint64(templateLinesPerBlock) * std::max(0, n - 1);
    const TextFileDecoding::DecodedLines lines
        = TextFileDecoding::readLines(file, skip, templateLinesPerBlock, exerciseTextRoom);
    for (const QByteArray& line : lines.lines)
        block.text.append(line);
    block.origin = lines.origin;
    block.text.truncate(templateTextRoom);
    return block;
}

} // namespace TextBuilders
