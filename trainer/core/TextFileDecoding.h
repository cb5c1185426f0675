#pragma once
// Turns the bytes of a text file or of the clipboard into the Windows-1252 text the trainer
// practises. UTF-8 (with or without a byte-order mark) is converted here; any other bytes are
// kept for the cleaning, which reads them as Windows text and converts what it cannot type from
// the DOS code page. Reads only the lines it is asked for, so a huge file costs no more than the
// lines a preview or a block needs. The cleaning itself belongs to the exercise generation.
#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

namespace TextFileDecoding {

// Bytes converted from Unicode are Windows-1252 already; legacy bytes may be DOS text.
enum class TextOrigin { legacy, unicode };

enum class CutTail { no, allowed };

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. With CutTail::allowed
// a sequence broken off by the end of the bytes counts as valid (a line cut to its room).
bool isValidUtf8(QByteArrayView bytes, CutTail tail = CutTail::no);
bool startsWithUtf8Bom(QByteArrayView bytes);

// UTF-8 as Windows-1252 bytes: one byte per character; a character Windows-1252 lacks and every
// byte that is not part of a valid sequence become one blank each.
QByteArray utf8ToWin1252(QByteArrayView bytes);

struct DecodedText {
    QByteArray text;
    TextOrigin origin = TextOrigin::legacy;
};
// A whole text: after a byte-order mark or when it is valid UTF-8 with at least one character
// beyond ASCII, converted from UTF-8; otherwise the bytes as they are.
DecodedText decode(QByteArrayView bytes);

struct DecodedLines {
    QList<QByteArray> lines; // Windows-1252 (or legacy) bytes without line ends
    TextOrigin origin = TextOrigin::legacy;
};
// Skips `skip` lines from the start of the device, then reads up to `count` lines, each cut to
// its first maxChars characters. Lines end at LF; a CR before it belongs to the line end. The
// lines read are decoded together: one origin for the block, so a block never mixes the rules.
DecodedLines readLines(QIODevice& device, qint64 skip, int count, int maxChars);

// The clipboard's text as the bytes of the file the trainer practises it from: Windows-1252,
// a blank for each character Windows-1252 lacks. Characters the trainer cannot type whose byte
// the cleaning would read as a DOS letter ("„" would come back as "ä") become blanks too.
QByteArray clipboardFileBytes(QStringView text);

} // namespace TextFileDecoding
