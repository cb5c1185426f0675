// Text templates and the clipboard on arbitrary bytes: the decoding of a file's bytes (UTF-8
// with or without a byte-order mark, else Windows or DOS bytes), the line reader of the blocks
// and the preview, the cleaning that follows, and the clipboard's way into "Clip.txt".
//
// Properties: a cleaned text holds only typeable Windows-1252 bytes (32 ... 255) and no run of
// more than three blanks; neither decoding nor cleaning makes a text longer than its input; lines
// keep to their room and, for plain ASCII, are exactly the file's lines; UTF-8 of Latin-1 letters
// comes back as their Windows-1252 bytes; the clipboard's bytes hold no character the cleaning
// would misread as a DOS letter.
#include "platform/Codepage.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/TextFileDecoding.h"
#include "trainer/exercise/TextBuilders.h"

#include <QBuffer>
#include <QList>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace TextFileDecoding;

namespace {

void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

void checkCleaned(const QByteArray& cleaned, qsizetype inputSize)
{
    require(cleaned.size() <= inputSize, "cleaning made the text longer than its input");
    int blanks = 0;
    for (const char ch : cleaned) {
        const auto c = static_cast<unsigned char>(ch);
        require(c >= 32 && !isUntypeable(c), "an untypeable byte survived the cleaning");
        blanks = c == ' ' ? blanks + 1 : 0;
        require(blanks <= 3, "a run of more than three blanks survived the cleaning");
    }
}

bool isAscii(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Lines end at LF; a CR right in front of it belongs to the line end.
QList<QByteArray> referenceLines(const QByteArray& all)
{
    QList<QByteArray> lines = all.split('\n');
    if (lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

void checkLines(const QByteArray& bytes, qint64 skip, int count, int maxChars)
{
    QByteArray data = bytes;
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    const DecodedLines read = readLines(device, skip, count, maxChars);
    require(read.lines.size() <= count, "more lines than asked for");
    QByteArray block;
    for (const QByteArray& line : read.lines) {
        require(line.size() <= maxChars, "a line beyond its room");
        require(!line.contains('\n'), "a line end inside a line");
        block += line;
    }
    checkCleaned(TextBuilders::cleanText(block, read.origin), block.size());
    if (isAscii(bytes)) {
        const QList<QByteArray> lines = referenceLines(bytes);
        QList<QByteArray> expected;
        for (qsizetype i = skip; i < skip + count && i < lines.size(); ++i)
            expected += lines[i].left(maxChars);
        require(read.lines == expected, "ASCII lines differ from the file's lines");
        require(read.origin == TextOrigin::legacy, "ASCII taken for Unicode without a mark");
    }
}

// Every Latin-1 letter: what German, French, Spanish ... texts carry.
QString latin1Letters(const QByteArray& bytes)
{
    static const QString letters = [] {
        QString all;
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            all += QChar(c), all += QChar(char16_t(c + 32));
        for (char16_t c = 0xC0; c <= 0xFF; ++c)
            if (c != 0xD7 && c != 0xF7)
                all += QChar(c);
        return all;
    }();
    QString text;
    for (const char c : bytes)
        text += letters[static_cast<unsigned char>(c) % letters.size()];
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const DecodedText decoded = decode(bytes);
    require(decoded.text.size() <= bytes.size(), "decoding made the text longer");
    if (decoded.origin == TextOrigin::legacy)
        require(decoded.text == bytes, "legacy bytes changed by the decoding");
    checkCleaned(TextBuilders::cleanText(decoded.text, decoded.origin), bytes.size());

    checkLines(bytes, 0, TextBuilders::templateLinesPerBlock, exerciseTextRoom);
    checkLines(bytes, 1, 40, 3); // a small room cuts lines, UTF-8 ones inside their characters

    const QString letters = latin1Letters(bytes);
    const QByteArray win1252 = letters.toLatin1();
    for (const QByteArray& file : { letters.toUtf8(), QByteArray("\xEF\xBB\xBF") + letters.toUtf8() }) {
        const DecodedText back = decode(file);
        require(back.text == win1252, "UTF-8 of Latin-1 letters did not come back as its bytes");
        const bool unicode = file.startsWith('\xEF') || !isAscii(win1252);
        require(back.origin == (unicode ? TextOrigin::unicode : TextOrigin::legacy),
            "UTF-8 letters beyond ASCII not taken for Unicode");
    }

    const QString clipboard = QString::fromUtf8(bytes);
    const QByteArray clip = clipboardFileBytes(clipboard);
    require(clip.size() <= clipboard.size(), "the clipboard file is longer than the clipboard text");
    for (const char ch : clip) {
        const auto c = static_cast<unsigned char>(ch);
        require(!isUntypeable(c) || isUntypeable(platform::oemToAnsi(c)),
            "the clipboard file holds a byte the cleaning reads as a DOS letter");
    }
    checkCleaned(TextBuilders::cleanText(clip), clip.size());
    return 0;
}
