/*
 * Checks that settings survive the trip through an INI file and come back as usable values, from
 * single key lines up to the fonts, brushes and colours built from them. The loading tests write
 * exact bytes to one INI path in a temporary directory, load them and compare single values or the
 * text list that fields() makes of a Settings object. The saving tests store first, then reload
 * and check that entries of others stay. These tests share that path, so init() deletes the file
 * before each test and each data row.
 */
#include "platform/IniFile.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <map>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces the whole file; the bytes are written out when f is closed by its destructor, before
// the caller loads them. QVERIFY returns only from this helper: after a failed open the caller
// runs on, with its test already marked as failed.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every field as text, so a mismatch names the field.
QStringList fields(const Settings& s)
{
    // The order is fixed, because two lists are compared entry by entry. A field added to Settings
    // needs an entry here too, or the whole-object comparisons cannot see it. The byte strings go
    // through Latin-1, which maps each byte to one character, so a wrong byte shows up as it is.
    return {
        QStringLiteral("Msg=%1").arg(s.messageSounds),
        QStringLiteral("Fehler=%1").arg(s.errorSound),
        QStringLiteral("Tasten=%1").arg(s.keyClicks),
        QStringLiteral("Klick=%1").arg(s.configuredClickMode),
        QStringLiteral("TonHoehe=%1").arg(s.clickPitch),
        QStringLiteral("Wav=%1").arg(QString::fromLatin1(s.clickWav)),
        QStringLiteral("Taktgeber=%1").arg(s.metronome),
        QStringLiteral("Tempo=%1").arg(s.tempoPeriod),
        QStringLiteral("Anpassen=%1").arg(s.autoTempo),
        QStringLiteral("LName=%1").arg(QString::fromLatin1(s.runningFontName)),
        QStringLiteral("LGroesse=%1").arg(s.runningFontSize),
        QStringLiteral("LFett=%1").arg(s.runningFontWeight),
        QStringLiteral("LKursiv=%1").arg(s.runningFontItalic),
        QStringLiteral("TName=%1").arg(QString::fromLatin1(s.keyboardFontName)),
        QStringLiteral("TGroesse=%1").arg(s.keyboardFontSize),
        QStringLiteral("TFett=%1").arg(s.keyboardFontWeight),
        QStringLiteral("LBGColor=%1").arg(s.runningTextBackground),
        QStringLiteral("TColor=%1").arg(s.keyboardBackground),
        QStringLiteral("LColor=%1").arg(s.runningTextColour),
        QStringLiteral("Uhr=%1").arg(s.quickClock),
        QStringLiteral("3=%1").arg(s.part3Length),
        QStringLiteral("4W=%1").arg(s.part4Repeat),
        QStringLiteral("4=%1").arg(s.part4Length),
        QStringLiteral("Cursor=%1").arg(s.cursorChar),
        QStringLiteral("Immer=%1").arg(s.noWaitForCorrectKey),
    };
}

} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("FINGRAFO.INI")); }

private slots:
    // QtTest runs this before each test function and each data row. A test that only saves, such
    // as clickFileKeepsItsFullPath, therefore starts without a file.
    void init() { QFile::remove(path()); }

    void emptyFileGivesDefaults()
    {
        writeAll(path(), "");
        Settings s;
        // Three fields get other values before loading, to show that a missing key sets its field
        // back to the default and does not just leave it alone.
        s.tempoPeriod = 5;
        s.runningFontName = "Arial";
        s.cursorChar = 62;
        loadSettings(s, path());
        // Compares with a fresh Settings, so the loader's defaults and the initial values of the
        // struct must agree.
        QCOMPARE(fields(s), fields(Settings {}));

        TrainerState state;
        state.settings = s;
        QCOMPARE(state.tempoNumber(), int16_t(60));
        const QFont running = makeRunningTextFont(s);
        QCOMPARE(running.family(), QStringLiteral("Courier New"));
        // family() returns the name that was asked for, QFontInfo the font the system found for
        // it. The check needs Liberation Mono installed and used in place of Courier New.
        QCOMPARE(QFontInfo(running).family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(running.pixelSize(), 30);
        QVERIFY(running.bold());
        QVERIFY(!running.italic());
        const QFont keys = makeKeyboardFont(s);
        QCOMPARE(keys.pixelSize(), 10);
        QVERIFY(!keys.bold());
        QCOMPARE(makeBackgroundBrush(s.keyboardBackground).textureImage(), backgroundPattern(1));
        QCOMPARE(colourFromRef(s.runningTextBackground), QColor(192, 192, 192));
        QCOMPARE(colourFromRef(s.runningTextColour), QColor(Qt::black));
        QCOMPARE(s.cursorChar, uint8_t(0xBB)); // "»"
        QVERIFY(!s.noWaitForCorrectKey);
    }

    void readIniLong_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("value"); // default 12632256
        QTest::newRow("traffic lights") << QByteArray("LBGColor=1") << 1;
        QTest::newRow("red") << QByteArray("LBGColor=255") << 255;
        QTest::newRow("text abc") << QByteArray("LBGColor=abc") << 12632256;
        QTest::newRow("trailing letters") << QByteArray("LBGColor=12abc") << 12632256;
        QTest::newRow("empty") << QByteArray("LBGColor=") << 12632256;
        QTest::newRow("sign only") << QByteArray("LBGColor=-") << 12632256;
        QTest::newRow("negative") << QByteArray("LBGColor=-5") << -5;
        QTest::newRow("beyond 32 bits") << QByteArray("LBGColor=4294967296") << 12632256;
        // Written as a subtraction because 2147483648 does not fit an int, so the lowest value has
        // no direct int literal.
        QTest::newRow("lowest") << QByteArray("LBGColor=-2147483648") << int(-2147483647 - 1);
        // Twenty digits, of which the first 19 are read: they are zeros, the final 1 is cut off,
        // and the result is 0, neither 1 nor the default.
        QTest::newRow("longer than 19") << QByteArray("LBGColor=00000000000000000001") << 0;
        QTest::newRow("missing") << QByteArray("Other=3") << 12632256;
    }
    void readIniLong()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, value);
        writeAll(path(), "[Schrift]\r\n" + line + "\r\n");
        // The leading :: is needed: inside the class the plain name means the test slot, which
        // hides the free function.
        QCOMPARE(::readIniLong("Schrift", "LBGColor", 12632256, path()), value);
    }

    void coloursOfTheFile()
    {
        writeAll(path(), "[Schrift]\r\nLColor=255\r\nLBGColor=abc\r\nTColor=65535\r\n");
        Settings s;
        loadSettings(s, path());
        // Red sits in the lowest byte: 255 is 0x0000FF and gives pure red, and the 65535 of TColor
        // is 0x00FFFF, red plus green, which is yellow.
        QCOMPARE(colourFromRef(s.runningTextColour), QColor(255, 0, 0));
        QCOMPARE(colourFromRef(s.runningTextBackground), QColor(192, 192, 192));
        QCOMPARE(makeBackgroundBrush(s.keyboardBackground).color(), QColor(255, 255, 0));
        QCOMPARE(makeBackgroundBrush(s.keyboardBackground).style(), Qt::SolidPattern);

        // Small values are codes and not near-black colours: 1 as text colour must arrive
        // unchanged, and 2 as keyboard background selects the second pattern, where 65535 gave a
        // solid brush.
        writeAll(path(), "[Schrift]\r\nLColor=1\r\nTColor=2\r\n");
        loadSettings(s, path());
        QCOMPARE(s.runningTextColour, 1); // the traffic-light colours, not a colour
        QCOMPARE(makeBackgroundBrush(s.keyboardBackground).textureImage(), backgroundPattern(2));
    }

    // Periods from 1 to 1000 are kept, both ends included; 0, negative and larger values fall back
    // to 410.
    void unusableTempoGivesTheDefault_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("period");
        QTest::newRow("zero") << QByteArray("0") << 410;
        QTest::newRow("negative") << QByteArray("-20") << 410;
        QTest::newRow("above 1000") << QByteArray("5000") << 410;
        QTest::newRow("fastest") << QByteArray("1") << 1;
        QTest::newRow("slowest") << QByteArray("1000") << 1000;
    }
    void unusableTempoGivesTheDefault()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, period);
        writeAll(path(), "[Tempo]\r\nTempo=" + value + "\r\n");
        Settings s;
        loadSettings(s, path());
        QCOMPARE(int(s.tempoPeriod), period);
    }

    void unusableClickModeGivesTheDefault_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("mode");
        QTest::newRow("zero") << QByteArray("0") << 1;
        QTest::newRow("six") << QByteArray("6") << 1;
        QTest::newRow("wraps to 1 as a byte") << QByteArray("257") << 1;
        QTest::newRow("negative") << QByteArray("-3") << 1;
        QTest::newRow("melody") << QByteArray("5") << 5;
        QTest::newRow("wav file") << QByteArray("4") << 4;
    }
    void unusableClickModeGivesTheDefault()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, mode);
        writeAll(path(), "[Ton]\r\nKlick=" + value + "\r\n");
        Settings s;
        loadSettings(s, path());
        QCOMPARE(int(s.configuredClickMode), mode);
    }

    void clickFileKeepsItsFullPath()
    {
        Settings s;
        // The byte \xe4 is ä; the escape ends there because u is no hex digit. The path has 53
        // bytes, and the check below keeps it longer than 39, as a shorter one would not show a
        // cut at that length.
        s.clickWav = "/home/anna/Musik/Ger\xe4usche/Schreibmaschine Glocke.wav";
        QVERIFY(s.clickWav.size() > 39);
        QVERIFY(saveSettings(s, 4, path()));
        Settings back;
        loadSettings(back, path());
        QCOMPARE(back.clickWav, s.clickWav);
    }

    // Values the program cannot use give the default; the edges that work are kept.
    void unusableValuesGiveTheDefault_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::newRow("click mode 99") << QByteArray("[Ton]\r\nKlick=99\r\n") << "click" << 1;
        QTest::newRow("click mode 0") << QByteArray("[Ton]\r\nKlick=0\r\n") << "click" << 1;
        QTest::newRow("click mode 5") << QByteArray("[Ton]\r\nKlick=5\r\n") << "click" << 5;
        QTest::newRow("pitch 0") << QByteArray("[Ton]\r\nTonHoehe=0\r\n") << "pitch" << 70;
        QTest::newRow("pitch 300") << QByteArray("[Ton]\r\nTonHoehe=300\r\n") << "pitch" << 70;
        QTest::newRow("pitch 84") << QByteArray("[Ton]\r\nTonHoehe=84\r\n") << "pitch" << 84;
        QTest::newRow("text font 1 px") << QByteArray("[Schrift]\r\nLGroesse=1\r\n") << "running" << 30;
        QTest::newRow("text font 5000 px") << QByteArray("[Schrift]\r\nLGroesse=5000\r\n") << "running" << 30;
        // A negative font size is a cell height (see fontHeights) and keeps its sign, but it has a
        // limit too: -5000 in the next row gives the default.
        QTest::newRow("text font cell -24") << QByteArray("[Schrift]\r\nLGroesse=-24\r\n") << "running" << -24;
        QTest::newRow("key font -5000") << QByteArray("[Schrift]\r\nTGroesse=-5000\r\n") << "keys" << 10;
        // 0 counts as usable for the key font, so it comes through unchanged and is not replaced
        // by the default 10.
        QTest::newRow("key font default 0") << QByteArray("[Schrift]\r\nTGroesse=0\r\n") << "keys" << 0;
        QTest::newRow("cursor 0") << QByteArray("[Allgem]\r\nCursor=0\r\n") << "cursor" << 187;
        // Cut to a byte, 300 would become 44; the expected 187 shows that the range is checked
        // before the value is narrowed.
        QTest::newRow("cursor 300") << QByteArray("[Allgem]\r\nCursor=300\r\n") << "cursor" << 187;
        QTest::newRow("lesson 0") << QByteArray("[Lektion]\r\n*=0\r\n") << "lesson" << 1;
        QTest::newRow("lesson 101") << QByteArray("[Lektion]\r\n*=101\r\n") << "lesson" << 1;
        QTest::newRow("lesson 100") << QByteArray("[Lektion]\r\n*=100\r\n") << "lesson" << 100;
    }
    void unusableValuesGiveTheDefault()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, field);
        QFETCH(int, value);
        writeAll(path(), file);
        Settings s;
        loadSettings(s, path());
        // The map is filled for each row and field picks one entry. The lesson is not part of
        // Settings: it is read from the file separately, and the empty user name finds it under
        // the key *. at() throws on a misspelt field name.
        const std::map<QString, int> read {
            { "click", s.configuredClickMode },
            { "pitch", s.clickPitch },
            { "running", s.runningFontSize },
            { "keys", s.keyboardFontSize },
            { "cursor", s.cursorChar },
            { "lesson", readLessonNumber(QString(), path()) },
        };
        QCOMPARE(read.at(field), value);
    }

    void saveAndReload()
    {
        // A comment and two sections that saveSettings does not write. They must survive byte for
        // byte at the start of the file, with the settings placed after them.
        const QByteArray others = "; eigene Notiz\r\n[NAMEN]\r\nANNA=ANNA\r\n\r\n[CMLek]\r\nVorDlg=0\r\n";
        writeAll(path(), others);
        Settings s;
        s.runningFontItalic = 1;
        s.cursorChar = 62;
        s.part3Length = 500;
        s.configuredClickMode = 1;
        s.clickWav = "T\xf6ne.wav";
        s.runningTextColour = 1;
        s.keyboardBackground = 3;
        s.metronome = true;
        QVERIFY(saveSettings(s, 3, path()));

        Settings back;
        loadSettings(back, path());
        Settings expected = s;
        expected.configuredClickMode = 3; // the mode in effect is what is stored
        QCOMPARE(fields(back), fields(expected));
        QVERIFY(makeRunningTextFont(back).italic());
        QVERIFY(readAll(path()).startsWith(others));
        QCOMPARE(platform::readIniInt("CMLek", "VorDlg", 1, path()), 0);
        QVERIFY(platform::readIniKeys("Lektion", path()).isEmpty());
    }

    // The finger drill row expects the default 1: outside the lessons method the 17 is not stored
    // for the user, yet saveLessonNumber still reports success.
    void lessonNumber_data()
    {
        QTest::addColumn<QString>("methodText");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("stored"); // what a reader finds afterwards, default 1
        QTest::newRow("lessons of a user") << "Trainingsmethode : Lektionen"
                                           << "ANNA" << 17;
        QTest::newRow("lessons without user") << "Trainingsmethode : Lektionen"
                                              << "" << 17;
        QTest::newRow("finger drill") << "Trainingsmethode : Fingertraining"
                                      << "ANNA" << 1;
    }
    void lessonNumber()
    {
        QFETCH(QString, methodText);
        QFETCH(QString, user);
        QFETCH(int, stored);
        writeAll(path(), "[Lektion]\r\nBERND=4\r\n");
        TrainerState state;
        state.method = methodText.endsWith(QLatin1String("Lektionen")) ? TrainingMethod::lessons
                                                                      : TrainingMethod::fingerDrill;
        state.methodText = methodText;
        state.currentUser = user;
        state.settingsPath = path();
        state.lessonNumber = 17;
        QVERIFY(saveLessonNumber(state));
        QCOMPARE(readLessonNumber(user, path()), int16_t(stored));
        QCOMPARE(readLessonNumber(QStringLiteral("bernd"), path()), int16_t(4));
        // Matters most for the row without a user: its number must go under a real key name and
        // not under an empty one.
        for (const QByteArray& key : platform::readIniKeys("Lektion", path()))
            QVERIFY2(!key.isEmpty(), "an empty key makes the file unreadable");
    }

    void patternsArePixelExact_data()
    {
        // Each string is one pixel row, each letter one pixel. Patterns 1 and 3 have a dot
        // wherever x and y are both odd, 16 in 8 by 8 pixels; pattern 2 leaves out column 7 and
        // row 7 and has only 9.
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("BACKGROUND") << 1
                                    << QStringList { "gggggggg", "gWgWgWgW", "gggggggg", "gWgWgWgW", "gggggggg",
                                           "gWgWgWgW", "gggggggg", "gWgWgWgW" };
        QTest::newRow("BACKGROUND2") << 2
                                     << QStringList { "gggggggg", "gYgYgYgg", "gggggggg", "gYgYgYgg", "gggggggg",
                                            "gYgYgYgg", "gggggggg", "gggggggg" };
        QTest::newRow("BACKGROUND3") << 3
                                     << QStringList { "gggggggg", "gYgYgYgY", "gggggggg", "gYgYgYgY", "gggggggg",
                                            "gYgYgYgY", "gggggggg", "gYgYgYgY" };
    }
    void patternsArePixelExact()
    {
        QFETCH(int, number);
        QFETCH(QStringList, rows);
        const QImage image = makeBackgroundBrush(number).textureImage();
        QCOMPARE(image.size(), QSize(8, 8));
        const QHash<QChar, QColor> colours { { 'g', QColor(192, 192, 192) }, { 'W', QColor(255, 255, 255) },
            { 'Y', QColor(255, 255, 0) } };
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                QVERIFY2(image.pixelColor(x, y) == colours[rows[y][x]],
                    qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
    }

    void fontHeights()
    {
        Settings s;
        s.runningFontSize = -40; // a cell height, as a font dialog may hand it back
        s.runningFontWeight = 0;
        const QFont cell = makeRunningTextFont(s);
        const QFontMetrics metrics(cell);
        // A negative size means the height of the whole cell: ascent plus descent must come to 40,
        // with one pixel allowed for rounding. A positive size is the pixel size itself, like the
        // 30 in emptyFileGivesDefaults.
        QVERIFY2(qAbs(metrics.ascent() + metrics.descent() - 40) <= 1,
            qPrintable(QString::number(metrics.ascent() + metrics.descent())));
        QVERIFY(!cell.bold());
        s.keyboardFontName = "Arial";
        s.keyboardFontWeight = 700;
        const QFont arial = makeKeyboardFont(s);
        QCOMPARE(QFontInfo(arial).family(), QStringLiteral("Liberation Sans"));
        QVERIFY(arial.bold());
    }
};

QTEST_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
