/*
 * Pins down the keyboard layout as numbers: places, window sizes, captions and the rounding of
 * mulDiv are compared with worked-out values. A second kind of check looks at relations instead,
 * such as keys staying apart and inside the margins, and so also covers widths that have no table
 * of places. Each slot ending in _data fills the rows that Qt Test feeds one by one to the slot of
 * the same name without the ending.
 */
#include "trainer/app/KeyboardGeometry.h"

#include <QTest>

class KeyboardGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void places_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("id");
        QTest::addColumn<QRect>("rect");
        // 640: U = 40, m = 13, R = 627.
        QTest::newRow("640 circumflex") << 640 << 94 << QRect(13, 60, 40, 40);
        // Keys at the right edge end at R: 546 + 81 = 627, and likewise enter, right shift and
        // right ctrl below.
        QTest::newRow("640 backspace") << 640 << 8 << QRect(546, 60, 81, 40);
        // Key rows follow each other every 41 pixels, a key of 40 and a gap of 1: 60, 101, 142,
        // 183, 224.
        QTest::newRow("640 tab") << 640 << 9 << QRect(13, 101, 59, 40);
        QTest::newRow("640 q") << 640 << int('q') << QRect(73, 101, 40, 40);
        QTest::newRow("640 a") << 640 << int('a') << QRect(93, 142, 40, 40);
        QTest::newRow("640 hash") << 640 << int('#') << QRect(544, 142, 32, 40);
        // Two keys and the gap between them: 40 + 1 + 40 = 81.
        QTest::newRow("640 enter spans two rows") << 640 << 140 << QRect(577, 101, 50, 81);
        QTest::newRow("640 right shift") << 640 << 356 << QRect(524, 183, 103, 40);
        QTest::newRow("640 space") << 640 << 32 << QRect(200, 224, 259, 40);
        QTest::newRow("640 right ctrl") << 640 << 355 << QRect(560, 224, 67, 40);
        QTest::newRow("640 strip") << 640 << 400 << QRect(60, 10, 520, 40);
        QTest::newRow("640 typed field") << 640 << 401 << QRect(13, 14, 40, 32);
        QTest::newRow("640 remaining field") << 640 << 402 << QRect(587, 14, 40, 32);
        // 1024: U = 64.
        QTest::newRow("1024 space") << 1024 << 32 << QRect(320, 356, 415, 64);
        // Places scale with the unit: 60 * 64 / 40 = 96 and 520 * 64 / 40 = 832.
        QTest::newRow("1024 strip") << 1024 << 400 << QRect(96, 16, 832, 64);
        QTest::newRow("1024 alt gr") << 1024 << 354 << QRect(736, 356, 128, 64);
        QTest::newRow("1024 label Richtig") << 1024 << 311 << QRect(82, 454, 146, 43);
        // The usual width of 146 changes by one unit here: 146 + 64 = 210 for this label, 146 - 64
        // = 82 for the value in the next row.
        QTest::newRow("1024 label Anschl/min wider") << 1024 << 314 << QRect(311, 497, 210, 43);
        QTest::newRow("1024 value Falsch narrower") << 1024 << 302 << QRect(234, 497, 82, 43);
        QTest::newRow("1024 value Lektion") << 1024 << 306 << QRect(819, 497, 146, 43);
    }
    void places()
    {
        QFETCH(int, screenWidth);
        QFETCH(int, id);
        QFETCH(QRect, rect);
        const KeyboardGeometry g = keyboardGeometry(screenWidth);
        const ControlPlace* place = g.find(id);
        // A null place ends the test row here, before it is dereferenced.
        QVERIFY(place);
        QCOMPARE(place->rect, rect);
    }

    void windowAndBand()
    {
        // The height comes to 64 percent of the width, rounded: 409.6 gives 410 and 655.36 gives
        // 655.
        QCOMPARE(keyboardGeometry(640).windowSize, QSize(640, 410));
        QCOMPARE(keyboardGeometry(1024).windowSize, QSize(1024, 655));
        QCOMPARE(keyboardGeometry(1024).statisticBand, QRect(0, 438, 1024, 107));
    }

    // Wide screens narrow the layout until the window fits below its title bar; 4:3 and 5:4
    // screens keep the full width.
    void fittingWidth_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("window");
        QTest::newRow("1280x1024") << QSize(1280, 1024) << QSize(1280, 819);
        QTest::newRow("1024x768") << QSize(1024, 768) << QSize(1024, 655);
        QTest::newRow("1280x1024 with a panel") << QSize(1280, 994) << QSize(1280, 819);
        // 1080 less 40 for the title bar leaves 1040, and 1040 / 0.64 = 1625.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1625, 1040);
        // 728 / 0.64 = 1137.5; the expected 1137 has a height of 727.68, which rounds to 728 and
        // just fits.
        QTest::newRow("1366x768") << QSize(1366, 768) << QSize(1137, 728);
    }
    void fittingWidth()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, window);
        const QSize size = keyboardGeometry(fittingScreenWidth(available, 40)).windowSize;
        QCOMPARE(size, window);
        QVERIFY(size.height() + 40 <= available.height());
    }

    // Every key lies inside the margins and no two keys overlap, at any common width.
    void keysNeverOverlap_data()
    {
        QTest::addColumn<int>("screenWidth");
        // 1366 is no multiple of 16, so its unit cannot come out even as at 640 (40) and 1024
        // (64).
        for (int w : { 640, 800, 1024, 1280, 1366, 1920 })
            QTest::addRow("%d", w) << w;
    }
    void keysNeverOverlap()
    {
        QFETCH(int, screenWidth);
        const KeyboardGeometry g = keyboardGeometry(screenWidth);
        // These pointers lead into g.controls, so g has to stay alive and unchanged while they are
        // used.
        std::vector<const ControlPlace*> keys;
        for (const auto& c : g.controls)
            if (c.kind == ControlKind::keyButton)
                keys.push_back(&c);
        // Without this count an empty list would pass the loop below unnoticed.
        QCOMPARE(int(keys.size()), 59);
        const int right = screenWidth - g.unit / 3;
        for (const ControlPlace* k : keys) {
            // left() + width() is the first column past the key; QRect::right() would give one
            // less.
            QVERIFY2(k->rect.left() >= g.unit / 3 && k->rect.left() + k->rect.width() <= right,
                qPrintable(QString::number(k->id)));
            for (const ControlPlace* other : keys)
                if (other != k)
                    QVERIFY2(!k->rect.intersects(other->rect),
                        qPrintable(QStringLiteral("%1 and %2").arg(k->id).arg(other->id)));
        }
        // Backspace, enter, right shift and right ctrl close the five rows, enter two of them, and
        // must end exactly at the margin.
        for (int id : { 8, 140, 356, 355 })
            QCOMPARE(g.find(id)->rect.left() + g.find(id)->rect.width(), right);
    }

    void captions_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("caption");
        QTest::newRow("letter in capitals") << int('a') << "A";
        QTest::newRow("digit as it is") << int('1') << "1";
        // The geometry keeps this letter in lower case, unlike the a above.
        QTest::newRow("umlaut left to the window") << 252 << QString(QChar(0xFC));
        QTest::newRow("sharp s") << 223 << QString(QChar(0xDF));
        QTest::newRow("acute") << 180 << QString(QChar(0xB4));
        // Qt Test turns a char literal into a QString as UTF-8, so this source has to stay in that
        // encoding.
        QTest::newRow("backspace") << 8 << "RÜCK";
        QTest::newRow("enter") << 140 << "Stop";
        QTest::newRow("space bar") << 32 << "STARTEN mit Leertaste";
        QTest::newRow("label") << 314 << "Anschl/min :";
        QTest::newRow("value") << 303 << "0";
    }
    void captions()
    {
        QFETCH(int, id);
        QFETCH(QString, caption);
        QCOMPARE(keyboardGeometry(800).find(id)->caption, caption);
    }

    void mulDivRoundsToNearest_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("result");
        QTest::newRow("exact") << 40 << 3 << 2 << 60;
        QTest::newRow("half up") << 1 << 1 << 2 << 1;
        // 40 * 11 / 6 is 73.33. Plain integer division would pass this row too; the half rows are
        // what tell rounding from truncation.
        QTest::newRow("below half") << 40 << 11 << 6 << 73;
        QTest::newRow("negative half away from zero") << -1 << 1 << 2 << -1;
    }
    void mulDivRoundsToNearest()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, result);
        QCOMPARE(mulDiv(a, b, c), result);
    }
};

QTEST_APPLESS_MAIN(KeyboardGeometryTest)
#include "tst_keyboardgeometry.moc"
