/*
 * Checks the conversions between text, Windows-1252 bytes and DOS (OEM) bytes. Single characters
 * are tested in tables, and a run over the byte values shows that decoding and encoding undo each
 * other.
 */
#include "platform/Codepage.h"

#include <QTest>

using namespace platform;

class CodepageTest : public QObject {
    Q_OBJECT
private slots:
    void everyByteSurvivesTheRoundTrip()
    {
        QByteArray all;
        // Starts at 1, so the zero byte is not part of the round trip.
        for (int b = 1; b < 256; ++b)
            all.append(char(b));
        const QString text = fromWin1252(all);
        // Equal sizes mean one UTF-16 unit per byte, even for the few values to which Windows-1252
        // assigns no character.
        QCOMPARE(text.size(), all.size());
        QCOMPARE(toWin1252(text), all);
    }

    // Most rows lie between 0x80 and 0x9F, where Windows-1252 differs from Latin-1; a plain
    // Latin-1 conversion would fail there.
    void highCharacters_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("character");
        QTest::newRow("euro") << 0x80 << QStringLiteral("€");
        QTest::newRow("low quote") << 0x84 << QStringLiteral("„");
        QTest::newRow("ellipsis") << 0x85 << QStringLiteral("…");
        QTest::newRow("left quote") << 0x93 << QStringLiteral("“");
        QTest::newRow("en dash") << 0x96 << QStringLiteral("–");
        QTest::newRow("trade mark") << 0x99 << QStringLiteral("™");
        QTest::newRow("capital y diaeresis") << 0x9F << QStringLiteral("Ÿ");
        QTest::newRow("guillemet") << 0xBB << QStringLiteral("»");
        QTest::newRow("sharp s") << 0xDF << QStringLiteral("ß");
        QTest::newRow("u umlaut") << 0xFC << QStringLiteral("ü");
    }
    void highCharacters()
    {
        QFETCH(int, byte);
        QFETCH(QString, character);
        QCOMPARE(fromWin1252(QByteArray(1, char(byte))), character);
        QCOMPARE(toWin1252(character), QByteArray(1, char(byte)));
    }

    void characterWithoutByteBecomesQuestionMark()
    {
        // One character gives one question mark, and its neighbours keep their places.
        QCOMPARE(toWin1252(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    }

    void oemUmlauts_data()
    {
        QTest::addColumn<int>("oem");
        QTest::addColumn<QString>("character");
        QTest::newRow("ue") << 0x81 << QStringLiteral("ü");
        QTest::newRow("ae") << 0x84 << QStringLiteral("ä");
        QTest::newRow("oe") << 0x94 << QStringLiteral("ö");
        QTest::newRow("sz") << 0xE1 << QStringLiteral("ß");
        QTest::newRow("Ae") << 0x8E << QStringLiteral("Ä");
        QTest::newRow("Oe") << 0x99 << QStringLiteral("Ö");
        QTest::newRow("Ue") << 0x9A << QStringLiteral("Ü");
        QTest::newRow("ascii") << int('a') << QStringLiteral("a");
    }
    void oemUmlauts()
    {
        QFETCH(int, oem);
        QFETCH(QString, character);
        // oemToAnsi() turns bytes into bytes, so its result has to be decoded before comparing:
        // 0x81 becomes 0xFC, which reads as ü.
        QCOMPARE(fromWin1252(oemToAnsi(QByteArray(1, char(oem)))), character);
    }
};

QTEST_GUILESS_MAIN(CodepageTest)
#include "tst_codepage.moc"
