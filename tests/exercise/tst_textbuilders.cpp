/*
 * Checks the text helpers behind typing exercises: cleaning raw bytes, picking words from a source
 * text, building finger drills and reading blocks from template files. Where a slot has a matching
 * _data slot, Qt Test runs it once per row and the slot fetches the columns by name. The template
 * tests write a real file into a temporary directory and read it back, and one of them passes the
 * block's text and origin on to cleanText.
 */
#include "tests/support/ScriptedServices.h"
#include "trainer/core/RandomGenerator.h"
#include "trainer/exercise/TextBuilders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace TextBuilders;

class TextBuildersTest : public QObject {
    Q_OBJECT
private slots:
    void cleanText_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("clean");
        QTest::newRow("six blanks become three") << QByteArray("ab      cd") << QByteArray("ab   cd");
        QTest::newRow("three blanks stay") << QByteArray("ab   cd") << QByteArray("ab   cd");
        QTest::newRow("tab becomes blank") << QByteArray("ab\tcd") << QByteArray("ab cd");
        QTest::newRow("at sign and braces become blanks") << QByteArray("a@b{c}d") << QByteArray("a b c d");
        // In the DOS code page these bytes are ü, ö, ä and ß; they come out as the Windows bytes.
        // The next row already holds Windows umlauts, which must not be converted again.
        QTest::newRow("DOS umlauts become ANSI") << QByteArray("\x81\x94\x84\xE1") << QByteArray("\xFC\xF6\xE4\xDF");
        QTest::newRow("ANSI umlauts kept") << QByteArray("\xDC\xD6\xC4") << QByteArray("\xDC\xD6\xC4");
        QTest::newRow("box drawing becomes blank") << QByteArray("a\xB3\xB3z") << QByteArray("a  z");
        QTest::newRow("CR LF become blanks") << QByteArray("ab\r\ncd") << QByteArray("ab  cd");
        // The limit at the end of a text is two blanks, not the three allowed between words: four
        // become two.
        QTest::newRow("trailing blanks keep two") << QByteArray("ab    ") << QByteArray("ab  ");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void cleanText()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, clean);
        QCOMPARE(TextBuilders::cleanText(raw), clean);
    }

    void pickWord_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("k of a line beginning with a blank")
            << QByteArray(" jk lo") << QByteArray() << 2 << QByteArray(" jk");
        QTest::newRow("middle word with its blank")
            << QByteArray("aa bbb cc") << QByteArray() << 4 << QByteArray(" bbb");
        QTest::newRow("first word has no blank") << QByteArray("aa bbb cc") << QByteArray() << 0 << QByteArray("aa");
        // Index 8 is the last c of a nine-character text. A position there yields the first word,
        // not cc.
        QTest::newRow("last character falls back to the first word")
            << QByteArray("aa bbb cc") << QByteArray() << 8 << QByteArray("aa");
        // Positions from 10000 up index the second text: 10004 means index 4 there, the second y.
        QTest::newRow("second text from 10000")
            << QByteArray("aa") << QByteArray("xx yy zz") << 10004 << QByteArray(" yy");
        QTest::newRow("empty source") << QByteArray() << QByteArray() << 0 << QByteArray();
        QTest::newRow("cut at 100") << QByteArray(150, 'w') << QByteArray() << 50 << QByteArray(100, 'w');
    }
    void pickWord()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, position);
        QFETCH(QByteArray, word);
        QCOMPARE(TextBuilders::pickWord(first, second, position), word);
    }

    void appendWordAddsMissingBlank()
    {
        QByteArray s = "aa";
        appendWord(s, " bb");
        appendWord(s, "cc");
        QCOMPARE(s, QByteArray("aa bb cc"));
    }

    // Checks the drill by position, since the exact letters depend on the generator. With a
    // spacing of 3 the pattern repeats every four characters: three letters, then a blank at
    // indexes 3, 7, 11 and so on.
    void fingerDrillAlternatesIndexFingersInGroupsOfThree()
    {
        FingerDrillSettings drill;
        drill.selectedFingers[4] = true;
        drill.selectedFingers[7] = true;
        drill.spacing = 3;
        drill.drillLength = 300;
        RandomGenerator random;
        random.seed(7);
        const QByteArray text = fingerDrillText(drill, random);
        QVERIFY(text.size() >= 300);
        // The loop below demands a blank at index 299 (299 % 4 is 3), so a text of exactly 300
        // would end in one. Together the checks leave 301 as the only length.
        QVERIFY(text.size() < 302);
        QVERIFY(!text.endsWith(' '));
        // Counts letters without the blanks, so the alternation carries on across groups: the
        // first group uses fingers 4, 7, 4 and the second 7, 4, 7.
        int letter = 0;
        for (int i = 0; i < text.size(); ++i) {
            if (i % 4 == 3) {
                QCOMPARE(text[i], ' ');
                continue;
            }
            const QByteArray keys = letter % 2 == 0 ? "vbfgrt" : "nmjhzu";
            QVERIFY2(keys.contains(text[i]), qPrintable(QStringLiteral("at %1: %2").arg(i).arg(text[i])));
            ++letter;
        }
    }

    void fingerDrillWithDigitsAndThumbs()
    {
        FingerDrillSettings drill;
        drill.selectedFingers[1] = true;
        drill.selectedFingers[5] = true;
        drill.includeDigits = true;
        drill.spacing = 5;
        drill.drillLength = 400;
        RandomGenerator random;
        random.seed(99);
        const QByteArray text = fingerDrillText(drill, random);
        QVERIFY(text.contains('1') || text.contains('2'));
        for (char c : text)
            QVERIFY(QByteArray("<yaq12 ").contains(c));
        QVERIFY(fingerDrillText(FingerDrillSettings {}, random).isEmpty());
    }

    void templateBlocks()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sieben.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Zeile 1\r\nZeile 2\r\nZeile 3\r\nZeile 4\r\nZeile 5\r\nZeile 6\r\nZeile 7\r\n");
        f.close();
        QCOMPARE(readTemplateBlock(path, 1).text, QByteArray("Zeile 1Zeile 2Zeile 3Zeile 4Zeile 5"));
        QCOMPARE(readTemplateBlock(path, 2).text, QByteArray("Zeile 6Zeile 7"));
        QCOMPARE(readTemplateBlock(path, 3).text, QByteArray());
        // Reading past the last block is no failure: the result is ok and the text empty.
        QVERIFY(readTemplateBlock(path, 3).result == TemplateRead::ok);
        QVERIFY(readTemplateBlock(dir.filePath("fehlt.txt"), 1).result == TemplateRead::cannotOpen);
    }

    void templateLinesAreCut()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("lang.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2500, 'a') + "\n" + QByteArray(2500, 'b') + "\nccc\n");
        f.close();
        const QByteArray block = readTemplateBlock(path, 1).text;
        // The first line alone fills the block: 1999 of its 2500 characters stay, and no b or c
        // gets in.
        QCOMPARE(block.size(), 1999);
        QCOMPARE(block.count('a'), 1999);
    }

    // What a template block becomes once read and cleaned, as the exercise gets it.
    void templateBlockDecodedAndCleaned_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("exercise");
        // The literals are split before the e because a hex escape takes in every hex digit that
        // follows it: \x9Fe would be one escape.
        QTest::newRow("UTF-8 umlauts stay umlauts")
            << QByteArray("Gr\xC3\xBC\xC3\x9F" "e aus M\xC3\xBCnchen\n") << QByteArray("Gr\xFC\xDF" "e aus M\xFCnchen");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "f\xC3\xBCr dich\n") << QByteArray("f\xFCr dich");
        QTest::newRow("DOS text still converted") << QByteArray("f\x81r dich\r\n") << QByteArray("f\xFCr dich");
        QTest::newRow("Windows text kept") << QByteArray("f\xFCr dich\r\n") << QByteArray("f\xFCr dich");
        // In the Windows code page the low quote is byte 84, which means ä in DOS text. The
        // block's origin goes along to cleanText so that the quotes become blanks here and not
        // umlauts.
        QTest::newRow("UTF-8 low quote is no DOS umlaut")
            << QByteArray("\xE2\x80\x9EJa\xE2\x80\x9C\n") << QByteArray(" Ja ");
        // The limit counts decoded characters, not bytes: a and 1998 umlauts make 1999, though
        // they take 3997 of the file's 9002 bytes. The cut must not leave half a character either.
        QTest::newRow("UTF-8 line cut inside a character")
            << (QByteArray("a") + QByteArray("\xC3\xBC").repeated(4500) + "\n")
            << (QByteArray("a") + QByteArray(1998, '\xFC'));
    }
    void templateBlockDecodedAndCleaned()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, exercise);
        QTemporaryDir dir;
        const QString path = dir.filePath("vorlage.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        const TemplateBlock block = readTemplateBlock(path, 1);
        QCOMPARE(TextBuilders::cleanText(block.text, block.origin), exercise);
    }

    void randomStaysInRange()
    {
        RandomGenerator r;
        r.seed(1);
        for (int i = 0; i < 1000; ++i) {
            const int v = r.next(7);
            QVERIFY(v >= 0 && v < 7);
        }
        QCOMPARE(r.next(0), 0);
    }
};

QTEST_MAIN(TextBuildersTest)
#include "tst_textbuilders.moc"
