/*
 * Checks the mapping from a byte code to its Windows and DOS characters, first through ansiGlyph
 * and oemGlyph and then in the two lists of the dialog. Both lists run from code 1 to 255, so a
 * row holds the code one above its index and code 0 has no row.
 */
#include "trainer/extras/chartable/AsciiTabDialog.h"
#include "trainer/extras/chartable/CharacterTable.h"

#include <QListWidget>
#include <QTest>

class CharTableTest : public QObject {
    Q_OBJECT
private slots:
    void pairs_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("dos");
        QTest::newRow("0x84") << 0x84 << "„" << "ä";
        QTest::newRow("0xE1") << 0xE1 << "á" << "ß";
        QTest::newRow("0xC4") << 0xC4 << "Ä" << "─";
        QTest::newRow("0xDB") << 0xDB << "Û" << "█";
        QTest::newRow("0x80") << 0x80 << "€" << "Ç";
        QTest::newRow("0xFE") << 0xFE << "þ" << "■";
        QTest::newRow("A") << 0x41 << "A" << "A";
        // Codes without a printable Windows character show a box, while the DOS table has pictures
        // for them. Tab, line feed and carriage return get arrows instead.
        QTest::newRow("1 smiling face") << 1 << "▯" << "☺";
        QTest::newRow("tab") << 9 << "⇥" << "○";
        QTest::newRow("line feed") << 10 << "↓" << "◙";
        QTest::newRow("carriage return") << 13 << "↵" << "♪";
        QTest::newRow("127") << 127 << "▯" << "⌂";
    }
    void pairs()
    {
        QFETCH(int, code);
        QFETCH(QString, windows);
        QFETCH(QString, dos);
        QCOMPARE(QString(QChar(ansiGlyph(uchar(code)))), windows);
        QCOMPARE(QString(QChar(oemGlyph(uchar(code)))), dos);
    }

    void dialogLists()
    {
        AsciiTabDialog d;
        QCOMPARE(d.objectName(), QStringLiteral("ASCIITAB"));
        QCOMPARE(d.windowTitle(), QStringLiteral("WINDOWS- und DOS - Zeichensatz"));
        auto* ansi = qobject_cast<QListWidget*>(d.control(101));
        auto* oem = qobject_cast<QListWidget*>(d.control(102));
        QVERIFY(ansi && oem);
        QCOMPARE(ansi->count(), 255);
        QCOMPARE(oem->count(), 255);
        QCOMPARE(ansi->item(0)->text(), QStringLiteral("  1  ▯"));
        QCOMPARE(oem->item(0)->text(), QStringLiteral("  1  ☺"));
        // Row 0x83 is 131 and shows code 132, or 0x84, the first pair of the table above.
        QCOMPARE(ansi->item(0x83)->text(), QStringLiteral("132  „"));
        QCOMPARE(oem->item(0x83)->text(), QStringLiteral("132  ä"));
        QCOMPARE(ansi->item(254)->text(), QStringLiteral("255  ÿ"));
        QCOMPARE(oem->item(254)->text(), QStringLiteral("255  \u00A0"));
        for (int row = 0; row < 255; ++row) {
            QVERIFY(!ansi->item(row)->text().contains(QLatin1Char('\n')));
            QVERIFY(!ansi->item(row)->text().contains(QLatin1Char('\r')));
            QCOMPARE(ansi->item(row)->text().left(3).trimmed().toInt(), row + 1);
            // The first five characters are the code, right-aligned in three places, and two
            // blanks. They must agree in both lists, so that equal rows mean equal codes.
            QCOMPARE(oem->item(row)->text().left(5), ansi->item(row)->text().left(5));
        }
        QCOMPARE(qobject_cast<QWidget*>(d.control(1))->property("text").toString(), QStringLiteral("&Ok"));
    }
};

QTEST_MAIN(CharTableTest)
#include "tst_chartable.moc"
