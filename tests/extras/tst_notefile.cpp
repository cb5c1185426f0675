/*
 * Checks how tunes are read from and recorded to text files, and how piano keys, note numbers,
 * names and staff marks map to each other. A tune file holds two lines per note, first the note
 * number and then its length, and the parser turns each pair into a NoteEntry with one validity
 * flag per line. The recorder writes the same format, so one test records a tune and reads it
 * back. The piano tests go from key command to index to note, and back again for display.
 */
#include "trainer/extras/piano/PianoKeys.h"
#include "trainer/extras/studio/NoteFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Notes = QList<NoteEntry>;

namespace {

// A pair in which both numbers could be read; line is the line of the note, counted from 1, and
// its length stands on the next one.
NoteEntry ok(int note, int length, int line)
{
    return NoteEntry{note, length, true, true, line};
}

} // namespace

class NoteFileTest : public QObject {
    Q_OBJECT
private slots:
    // Blanks may lead but not trail, a sign may precede a decimal or a $ number, and the value
    // must fit 16 bits.
    void numbers_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("value"); // -99999: not a number
        // Lies outside -32768 to 32767, so it cannot be mistaken for a parsed value.
        const int bad = -99999;
        QTest::newRow("plain") << QByteArray("34") << 34;
        QTest::newRow("leading blanks") << QByteArray("   25") << 25;
        QTest::newRow("signs") << QByteArray("-12") << -12;
        QTest::newRow("plus") << QByteArray("+4") << 4;
        QTest::newRow("hexadecimal") << QByteArray("$1F") << 31;
        QTest::newRow("negative hexadecimal") << QByteArray("-$a") << -10;
        // Four hexadecimal digits fill the 16 bits and are read as signed: 65535 - 65536 = -1.
        // Decimal numbers do not wrap, so 32768 is refused.
        QTest::newRow("hexadecimal wraps as 16 bits") << QByteArray("$FFFF") << -1;
        QTest::newRow("leading zeros") << QByteArray("0004") << 4;
        QTest::newRow("largest") << QByteArray("32767") << 32767;
        QTest::newRow("smallest") << QByteArray("-32768") << -32768;
        QTest::newRow("trailing blank") << QByteArray("25 ") << bad;
        QTest::newRow("empty") << QByteArray() << bad;
        QTest::newRow("only blanks") << QByteArray("  ") << bad;
        QTest::newRow("sign alone") << QByteArray("-") << bad;
        QTest::newRow("dollar alone") << QByteArray("$") << bad;
        QTest::newRow("letter after") << QByteArray("4a") << bad;
        QTest::newRow("too large") << QByteArray("32768") << bad;
        QTest::newRow("far too large") << QByteArray("99999999999999999999") << bad;
        QTest::newRow("hexadecimal too large") << QByteArray("$10000") << bad;
        QTest::newRow("tab is no blank") << QByteArray("\t4") << bad;
    }
    void numbers()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, value);
        const auto parsed = parseNoteNumber(line);
        if (value == -99999)
            QVERIFY(!parsed);
        else
            QCOMPARE(parsed, std::optional<int>(value));
    }

    // CR LF, LF and a bare CR each end a line, and the last line may lack its end. A pair with an
    // unreadable line is kept, with 0 for the bad value and its flag cleared, so that the caller
    // can report it.
    void files_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Notes>("notes");
        QTest::newRow("empty file is an empty tune") << QByteArray() << Notes{};
        QTest::newRow("CR LF") << QByteArray("34\r\n4\r\n") << Notes{ok(34, 4, 1)};
        QTest::newRow("LF") << QByteArray("34\n4\n25\n8\n") << Notes{ok(34, 4, 1), ok(25, 8, 3)};
        QTest::newRow("missing last line end") << QByteArray("34\r\n4") << Notes{ok(34, 4, 1)};
        QTest::newRow("trailing CR") << QByteArray("34\r\n4\r") << Notes{ok(34, 4, 1)};
        // Note 0 is a valid number here and not an error.
        QTest::newRow("bare CR lines") << QByteArray("34\r4\r0\r2\r") << Notes{ok(34, 4, 1), ok(0, 2, 3)};
        // The length is still read after a bad note, so the following pairs stay in step.
        QTest::newRow("trailing blank: note error in line 1")
            << QByteArray("25 \r\n4\r\n") << Notes{NoteEntry{0, 4, false, true, 1}};
        QTest::newRow("three lines: length error in line 4")
            << QByteArray("34\r\n4\r\n25\r\n") << Notes{ok(34, 4, 1), NoteEntry{25, 0, true, false, 3}};
        QTest::newRow("empty length line") << QByteArray("34\r\n\r\n") << Notes{NoteEntry{34, 0, true, false, 1}};
        // 254 blanks and the 1 make 255 characters. The 2 is dropped and not carried into the next
        // line, so the note is 1.
        QTest::newRow("line cut to 255")
            << QByteArray(" ").repeated(254) + "12\r\n4\r\n" << Notes{ok(1, 4, 1)};
    }
    void files()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Notes, notes);
        QCOMPARE(parseNoteFile(bytes), notes);
    }

    // The texts are compared to the letter, including the bare \r as line break and the two blanks
    // before "in" in the note message.
    void errorMessages()
    {
        QCOMPARE(noteConversionErrorText(1, QStringLiteral("LIED.MUS")),
            QStringLiteral("Fehler bei der Noten-Umwandlung in der 1. Zeile  in der Datei LIED.MUS.\rWollen Sie abbrechen ?"));
        QCOMPARE(lengthConversionErrorText(4, QStringLiteral("LIED.MUS")),
            QStringLiteral(
                "Fehler bei der Notenlängen-Umwandlung in der 4. Zeile in der Datei LIED.MUS.\rWollen Sie abbrechen ?"));
        QCOMPARE(noteOpenErrorText(QStringLiteral("X.MUS")),
            QStringLiteral("Fehler beim Öffnen der Datei X.MUS.\rWollen Sie abbrechen ?"));
    }

    // A length is the divisor of a whole note, so longer holding gives a smaller number: 64 for no
    // time, 4 for 450 ms, 2 for 750 ms. It never falls below 1, however long the key is held.
    void recordedLengths_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<int>("length");
        QTest::newRow("no time") << 0 << 64;
        QTest::newRow("450 ms") << 450 << 4;
        QTest::newRow("750 ms") << 750 << 2;
        QTest::newRow("1.2 s") << 1200 << 1;
        QTest::newRow("1.8 s") << 1800 << 1;
        QTest::newRow("2 s is still a whole note") << 2000 << 1;
        QTest::newRow("2.5 s") << 2500 << 1;
    }
    void recordedLengths()
    {
        QFETCH(int, heldMs);
        QFETCH(int, length);
        QCOMPARE(recordedLength(uint32_t(heldMs)), length);
    }

    void recordingWritesAndFlushesEachNote()
    {
        QTemporaryDir dir;
        const QString path = recordingFilePath(dir.path(), QStringLiteral("Aufnahme"));
        QCOMPARE(path, dir.path() + QStringLiteral("/Aufnahme.mus"));
        NoteRecorder recorder;
        QVERIFY(recorder.start(path, nullptr));
        QVERIFY(recorder.record(25, 750, nullptr));
        QVERIFY(recorder.record(-3, 1200, nullptr)); // a low octave records negative notes
        QVERIFY(recorder.record(34, 2500, nullptr));
        // Flushed: readable while the recording goes on.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("25\r\n2\r\n-3\r\n1\r\n34\r\n1\r\n"));
        recorder.stop();
        QVERIFY(!recorder.isRecording());
        QCOMPARE(*readNoteFile(path), (Notes{ok(25, 2, 1), ok(-3, 1, 3), ok(34, 1, 5)}));
    }

    void recordingNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "Aufnahme" << true;
        QTest::newRow("umlaut") << "Lied-Äh" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("slash") << "../x" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("leading dot") << ".mus" << false;
        QTest::newRow("control character") << "a\nb" << false;
    }
    void recordingNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        // The result is the reason for refusing the name, so an empty optional means that the name
        // is accepted.
        const auto refusal = recordingNameRefusal(name);
        QCOMPARE(!refusal.has_value(), accepted);
        if (refusal)
            QVERIFY(refusal->endsWith(QStringLiteral(" !")));
    }

    // Indices 1 to 24 cover two octaves from c to h, so names repeat after 12: Tab is 1 and u is
    // 13, both c. Index 0 means no note and has an empty name.
    void pianoKeys_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("Tab") << 9 << 1 << "c";
        QTest::newRow("1") << int('1') << 2 << "cis";
        QTest::newRow("z") << int('z') << 12 << "h";
        QTest::newRow("u") << int('u') << 13 << "c";
        QTest::newRow("t") << int('t') << 10 << "a";
        QTest::newRow("sharp s") << 223 << 19 << "fis";
        QTest::newRow("u umlaut") << 252 << 20 << "g";
        QTest::newRow("acute") << 180 << 21 << "gis";
        QTest::newRow("space bar plays the acute's note") << int(' ') << 21 << "gis";
        QTest::newRow("Backspace") << 8 << 23 << "ais";
        QTest::newRow("Enter") << 140 << 24 << "h";
        QTest::newRow("home row has no note") << int('a') << 0 << "";
        QTest::newRow("capital T is no key command") << int('T') << 0 << "";
    }
    void pianoKeys()
    {
        QFETCH(int, command);
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(pianoKeyIndex(command), index);
        QCOMPARE(noteNames(index), name);
        // The space bar shares index 21 with the acute key, and the way back gives the acute, so
        // the space bar is left out.
        if (index > 0 && command != ' ')
            QCOMPARE(pianoKeyCommand(index), command);
    }

    void notesOfTheOctaves()
    {
        // Each octave adds 12 to the index: octave 3 and Tab give 2 * 12 + 1 = 25, octave 6 and
        // Enter 5 * 12 + 24 = 84.
        QCOMPARE(pianoNote(3, pianoKeyIndex(9)), 25);
        QCOMPARE(pianoNote(3, pianoKeyIndex('t')), 34);
        QCOMPARE(pianoNote(6, pianoKeyIndex(140)), 84);
        QCOMPARE(pianoNote(1, pianoKeyIndex(9)), 1);
        QCOMPARE(octaveRangeText(3), QStringLiteral("Eingestrichene und zweigestrichene Oktave"));
        QCOMPARE(octaveRangeText(6), QStringLiteral("Viergestrichene und fünfgestrichene Oktave"));
        // Notes 24, 48 and 72 are all an h on the Enter key.
        for (int note : {24, 48, 72}) {
            // The display index repeats every 24 notes and runs from 1 to 24, so multiples of 24
            // give 24 and not 0.
            QCOMPARE(noteNames(noteDisplayIndex(note)), QStringLiteral("h"));
            QCOMPARE(pianoKeyCommand(noteDisplayIndex(note)), 140);
        }
        // Zero and negative notes have no key to show.
        QCOMPARE(noteDisplayIndex(0), 0);
        QCOMPARE(noteDisplayIndex(-5), 0);
        // The marks count only the notes without a sharp from 25 on: c, d and e are 621, 622 and
        // 623, so note 29 gives 623. Note 48 is the last of 14, and above it 0 means no mark.
        QCOMPARE(staffMarkControl(25), 621);
        QCOMPARE(staffMarkControl(29), 623);
        QCOMPARE(staffMarkControl(36), 627);
        QCOMPARE(staffMarkControl(48), 634);
        QCOMPARE(staffMarkControl(49), 0);
        QVERIFY(isSharpNote(26) && isSharpNote(47) && !isSharpNote(25) && !isSharpNote(48));
    }
};

QTEST_MAIN(NoteFileTest)
#include "tst_notefile.moc"
