/*
 * Checks how text bytes of unknown encoding become Windows-1252 bytes. A text counts as Unicode
 * when it has a byte-order mark or is valid UTF-8 beyond plain ASCII; otherwise its bytes stay as
 * they are and its origin is not Unicode. The same decision is tested for a single text and for a
 * block of lines read from a device; a further test turns clipboard text into file bytes. Each
 * test is a table of inputs and expected bytes, with helpers that build byte arrays and wrap them
 * in a readable buffer.
 */
#include "trainer/core/TextFileDecoding.h"

#include <QBuffer>
#include <QTest>

using namespace TextFileDecoding;

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// QBuffer only points at the array, so data has to exist before buffer and outlive it; the order
// of the two declarations sees to that. The copy is needed because the constructor takes a
// non-const array.
DecodedLines readFrom(const QByteArray& file, qint64 skip, int count, int maxChars)
{
    QByteArray data = file;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return readLines(buffer, skip, count, maxChars);
}

} // namespace

class TextFileDecodingTest : public QObject {
    Q_OBJECT
private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("fromUnicode");
        // The literals are split because a hex escape takes every hex digit that follows: \x9F and
        // e in one literal would be read as \x9Fe.
        QTest::newRow("UTF-8 umlauts become Windows-1252") << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                                                         "e aus M\xC3\xBCnchen")
                                                           << QByteArray("Gr\xFC\xDF"
                                                                         "e aus M\xFCnchen")
                                                           << true;
        QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                               "f\xC3\xBCr")
                                                 << QByteArray("f\xFCr") << true;
        QTest::newRow("byte-order mark before ASCII") << QByteArray("\xEF\xBB\xBF"
                                                                    "abc")
                                                      << QByteArray("abc") << true;
        QTest::newRow("plain ASCII stays legacy") << QByteArray("abc") << QByteArray("abc") << false;
        QTest::newRow("Windows-1252 umlaut is no UTF-8") << QByteArray("f\xFCr") << QByteArray("f\xFCr") << false;
        QTest::newRow("DOS umlaut is no UTF-8") << QByteArray("f\x81r") << QByteArray("f\x81r") << false;
        // C0 AF spells the slash, 0x2F, in two bytes where one is enough. UTF-8 forbids that, so
        // the bytes stay as they are.
        QTest::newRow("overlong slash is no UTF-8") << QByteArray("a\xC0\xAF") << QByteArray("a\xC0\xAF") << false;
        QTest::newRow("surrogate is no UTF-8") << QByteArray("\xED\xA0\x80") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("sequence cut at the end is no UTF-8") << QByteArray("f\xC3") << QByteArray("f\xC3") << false;
        QTest::newRow("euro sign has its 1252 byte") << QByteArray("5 \xE2\x82\xAC") << QByteArray("5 \x80") << true;
        // One blank for a character, not for a byte: the Cyrillic letter has two bytes and the
        // emoji four.
        QTest::newRow("characters 1252 lacks become one blank each") << QByteArray("a\xD0\xAF"
                                                                                   "b\xF0\x9F\x98\x80"
                                                                                   "c")
                                                                     << QByteArray("a b c") << true;
        // The mark settles the origin, so the stray FC is replaced by a blank; without the mark
        // the same bytes are legacy text, as in the umlaut row above.
        QTest::newRow("bad bytes after a mark become blanks") << QByteArray("\xEF\xBB\xBF"
                                                                            "f\xFCr")
                                                              << QByteArray("f r") << true;
    }
    void decode()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, text);
        QFETCH(bool, fromUnicode);
        // The qualified name is needed, because plain decode means the test slot here.
        const DecodedText decoded = TextFileDecoding::decode(input);
        QCOMPARE(decoded.text, text);
        QCOMPARE(decoded.origin == TextOrigin::unicode, fromUnicode);
    }

    void clipboardBytes_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("German letters") << QStringLiteral("Grüße") << bytes({ 0x47, 0x72, 0xFC, 0xDF, 0x65 });
        QTest::newRow("line ends and tabs kept") << QStringLiteral("a\tb\r\nc") << QByteArray("a\tb\r\nc");
        QTest::newRow("emoji is one blank") << QStringLiteral("a😀b") << QByteArray("a b");
        QTest::newRow("Cyrillic becomes blank") << QStringLiteral("aЯb") << QByteArray("a b");
        // The opening quote is byte 84 in Windows-1252, which is ä in the DOS code page, so it
        // becomes a blank; the closing quote, byte 93, is no German letter there and stays.
        QTest::newRow("low quote would read as DOS ä") << QStringLiteral("„Hallo“") << QByteArray(" Hallo\x93");
        QTest::newRow("a acute would read as DOS ß") << QStringLiteral("Málaga") << QByteArray("M laga");
        QTest::newRow("euro sign kept") << QStringLiteral("5 €") << QByteArray("5 \x80");
    }
    void clipboardBytes()
    {
        QFETCH(QString, clipboard);
        QFETCH(QByteArray, file);
        QCOMPARE(clipboardFileBytes(clipboard), file);
    }

    void readLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<bool>("fromUnicode");
        using L = QList<QByteArray>;
        QTest::newRow("CR LF and LF line ends")
            << QByteArray("eins\r\nzwei\ndrei") << 0 << 5 << 100 << L { "eins", "zwei", "drei" } << false;
        QTest::newRow("skipped lines") << QByteArray("1\n2\n3\n4\n5\n6\n7\n") << 5 << 5 << 100 << L { "6", "7" }
                                       << false;
        QTest::newRow("past the end") << QByteArray("1\n2\n") << 5 << 5 << 100 << L {} << false;
        QTest::newRow("lines cut to their room")
            << QByteArray("abcdef\nxy\n") << 0 << 5 << 3 << L { "abc", "xy" } << false;
        // The limit counts characters: four ü are eight bytes, and three characters remain.
        QTest::newRow("UTF-8 line cut in characters")
            << QByteArray("\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\n") << 0 << 1 << 3 << L { "\xFC\xFC\xFC" } << true;
        // After the leading a every ü starts at an odd offset, so a cut behind an even number of
        // bytes leaves half a character. That half must not make the block legacy.
        QTest::newRow("UTF-8 cut inside a character")
            << (QByteArray("a") + QByteArray("\xC3\xBC").repeated(10) + "\nb\n") << 0 << 2 << 4
            << L { "a\xFC\xFC\xFC", "b" } << true;
        QTest::newRow("mark counts for later blocks") << QByteArray("\xEF\xBB\xBF"
                                                                    "eins\nzwei\n")
                                                      << 1 << 5 << 100 << L { "zwei" } << true;
        QTest::newRow("legacy block of a file with UTF-8 elsewhere")
            << QByteArray("f\xC3\xBCr\nf\xFCr\n") << 1 << 5 << 100 << L { "f\xFCr" } << false;
        // The origin is decided for the block as a whole: the UTF-8 line keeps its raw bytes once
        // a line beside it is not valid UTF-8. In the row before, the UTF-8 line was skipped and
        // does not count.
        QTest::newRow("one legacy line makes the block legacy")
            << QByteArray("f\xC3\xBCr\nf\x81r\n") << 0 << 5 << 100 << L { "f\xC3\xBCr", "f\x81r" } << false;
        QTest::newRow("long line skipped without keeping it")
            << (QByteArray(300000, 'x') + "\nende\n") << 1 << 5 << 100 << L { "ende" } << false;
    }
    void readLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, skip);
        QFETCH(int, count);
        QFETCH(int, maxChars);
        QFETCH(QList<QByteArray>, lines);
        QFETCH(bool, fromUnicode);
        const DecodedLines read = readFrom(file, skip, count, maxChars);
        QCOMPARE(read.lines, lines);
        QCOMPARE(read.origin == TextOrigin::unicode, fromUnicode);
    }
};

QTEST_MAIN(TextFileDecodingTest)
#include "tst_textfiledecoding.moc"
