/*
 * Checks which sounds the exercise engine sends out, and when it stays silent. Apart from the
 * range check on the melody table, the tests build a fresh SoundRig, set fields of its state,
 * drive the code with a direct call, a key press or a timer tick, and compare what the rig's
 * scripted services have recorded: notes, WAV paths, message boxes and settings. Qt Test runs a
 * method that has a _data partner once for each row of that partner. The audio output flag and the
 * held key are reached through free functions of the platform namespace instead of the rig, so the
 * tests that depend on them set them up through those calls.
 */
#include "platform/AudioDevices.h"
#include "platform/Keyboard.h"
#include "tests/support/EngineRig.h"
#include "trainer/exercise/ClickMelody.h"
#include "trainer/exercise/ExerciseSounds.h"
#include "trainer/exercise/WaveDriver.h"

#include <QTest>

// Key clicks, jingles and the spoken letters, as the note driver and the WAV player receive them.
namespace {

// Holds the three values that the tests compare for a played note. The defaulted comparison lets
// QCOMPARE check whole vectors, so a missing, extra or reordered note fails as well as a wrong
// one.
struct Note {
    int note;
    int length;
    int dots;
    bool operator==(const Note&) const = default;
};

std::vector<Note> played(const platform::ScriptedNoteDriver& driver)
{
    // The driver's own records are copied field by field into Note, so that expected lists can be
    // written as plain braces such as { 70, 5000, 2 }.
    std::vector<Note> notes;
    for (const auto& n : driver.played)
        notes.push_back({ n.note, n.length, n.dots });
    return notes;
}

// The slash is joined to the path at compile time. It has to be there because file names are
// appended directly, and because programDir is set from this string as it stands.
const QString dataDir = QStringLiteral(TASTAVOX_DATA_DIR "/");

// The engine rig with the key clicks of a fresh settings file.
struct SoundRig : EngineRig {
    // Runs after the EngineRig part is built, so it overrides whatever the base has set. The tests
    // that want clicks off clear the flag again in their own body.
    SoundRig() { state.settings.keyClicks = true; }
};

} // namespace

// Lets a vector of notes be stored as a test data column and fetched again. The macro has to stand
// at global scope, hence its place after the anonymous namespace.
Q_DECLARE_METATYPE(std::vector<Note>)

class SoundsTest : public QObject {
    Q_OBJECT
private slots:
    void noteClicks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("key");
        QTest::addColumn<std::vector<Note>>("notes");
        QTest::newRow("own pitch") << 1 << 410 << int('a') << std::vector<Note> { { 70, 5000, 2 } };
        // In mode 2 the pitch follows the key and the length follows the tempo. From a to z the
        // code rises by 25 and so does the note, 17 to 42. The length matches 50000 / period with
        // the fraction dropped: 121 at 410 ms and 50 at 1000 ms.
        QTest::newRow("a at 410 ms") << 2 << 410 << int('a') << std::vector<Note> { { 17, 121, 2 } };
        QTest::newRow("z at 410 ms") << 2 << 410 << int('z') << std::vector<Note> { { 42, 121, 2 } };
        QTest::newRow("a at 1000 ms") << 2 << 1000 << int('a') << std::vector<Note> { { 17, 50, 2 } };
        // The melody table is read from index 1, and its last note sits at index
        // clickMelodyLength. The expected length is the table length times 3 / 2 in whole numbers,
        // so a length of 1 stays 1 and 16 becomes 24.
        const MelodyNote first = clickMelody()[1];
        QTest::newRow("melody, first click")
            << 5 << 410 << int('a') << std::vector<Note> { { first.note - 12, 3 * first.length / 2, 0 } };
    }
    void noteClicks()
    {
        QFETCH(int, mode);
        QFETCH(int, period);
        QFETCH(int, key);
        QFETCH(std::vector<Note>, notes);
        SoundRig rig;
        rig.state.clickMode = uint8_t(mode);
        rig.state.settings.tempoPeriod = int16_t(period);
        rig.engine.playKeyClick(uchar(key));
        QCOMPARE(played(rig.services.notes), notes);
        // Every opening of the driver must be matched by a closing, whatever the mode.
        QCOMPARE(rig.services.notes.opens, rig.services.notes.closes);
    }

    void melodyEndsAfterItsLastNote()
    {
        SoundRig rig;
        rig.state.clickMode = 5;
        // One click plays one note, so click 315 lands in notes[314] and must be the last of the
        // melody. Clicks 316 and 317 then get the fixed tone, which shows that the tune neither
        // wraps round nor reads past its table.
        for (int i = 0; i < 317; ++i)
            rig.engine.playKeyClick('a');
        const auto notes = played(rig.services.notes);
        const MelodyNote last = clickMelody()[clickMelodyLength];
        QCOMPARE(notes[314], (Note { last.note - 12, 3 * last.length / 2, 0 }));
        QCOMPARE(notes[315], (Note { 70, 98, 2 })); // the 316th click: 40000 / 410 rounded
        QCOMPARE(notes[316], (Note { 70, 98, 2 }));
        // The demo starts the tune afresh.
        rig.engine.prepareDemo();
        // Set again after prepareDemo, so that the check does not depend on the mode which that
        // call leaves behind.
        rig.state.clickMode = 5;
        rig.engine.playKeyClick('a');
        // The dots tell the two cases apart: a melody note has 0, the tone after the end of the
        // tune has 2.
        QCOMPARE(played(rig.services.notes).back().dots, 0);
    }

    void melodyStaysInTheDriversRange()
    {
        // Mode 5 plays each note an octave lower, so 13 is the lowest note that still sounds.
        for (int k = 1; k <= clickMelodyLength; ++k) {
            const MelodyNote n = clickMelody()[size_t(k)];
            // With 12 taken off, 13 to 58 become the notes 1 to 46 that the driver is asked to
            // play.
            QVERIFY2(n.note >= 13 && n.note <= 58, qPrintable(QString::number(k)));
            QVERIFY2(n.length >= 1 && n.length <= 16, qPrintable(QString::number(k)));
        }
    }

    void wavClicks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("wavSetting");
        QTest::addColumn<QString>("file");
        QTest::newRow("letter") << 3 << int('k') << QByteArray() << dataDir + "~k.wav";
        // The capital's own name is tried first, so getting ~k.wav here shows that the second
        // candidate was taken. This rests on the files that really lie in the data directory.
        QTest::newRow("capital falls back to small") << 3 << int('K') << QByteArray() << dataDir + "~k.wav";
        QTest::newRow("capital umlaut") << 3 << 0xC4 << QByteArray() << dataDir + "~\u00e4.wav";
        QTest::newRow("blank") << 3 << int(' ') << QByteArray() << dataDir + "~_.wav";
        QTest::newRow("slash has its own name") << 3 << int('/') << QByteArray() << dataDir + "~Schraegstrich.wav";
        QTest::newRow("no voice") << 3 << 0xD7 << QByteArray() << QString();
        QTest::newRow("click file") << 4 << int('a') << QByteArray("Klick.wav") << dataDir + "Klick.wav";
        // A setting with a full path is used as it is, without programDir in front. The setting
        // holds single bytes, so 0xF6 has to arrive as the letter ö in the path.
        QTest::newRow("click file elsewhere")
            << 4 << int('a') << QByteArray("/home/anna/T\xf6ne/ding.wav") << QStringLiteral("/home/anna/T\u00f6ne/ding.wav");
    }
    void wavClicks()
    {
        QFETCH(int, mode);
        QFETCH(int, key);
        QFETCH(QByteArray, wavSetting);
        QFETCH(QString, file);
        SoundRig rig;
        rig.state.programDir = dataDir;
        rig.state.clickMode = uint8_t(mode);
        rig.state.settings.clickWav = wavSetting;
        rig.engine.playKeyClick(uchar(key));
        // An empty file column means that nothing may be played, not that an empty path is played.
        QCOMPARE(rig.services.wav.played, file.isEmpty() ? std::vector<QString> {} : std::vector<QString> { file });
        // Modes 3 and 4 go through the WAV player alone; a note here would mean that the key
        // sounded twice.
        QVERIFY(rig.services.notes.played.empty());
    }

    void unknownModeAsksForASetting()
    {
        SoundRig rig;
        // The other tests use modes 1 to 5. A value beyond them must lead to a message box.
        rig.state.clickMode = 7;
        rig.engine.playKeyClick('a');
        QCOMPARE(rig.boxTexts(), QStringList { "KlickTon einstellen ?!" });
        QCOMPARE(rig.services.dialogs.boxes.back().title, QStringLiteral("ENDE"));
    }

    void jingles_data()
    {
        QTest::addColumn<bool>("messageSounds");
        QTest::addColumn<bool>("errorSound");
        QTest::addColumn<int>("jingle");
        QTest::addColumn<int>("notes");
        // Jingles 1 to 3 are tried with messageSounds and jingle 5 with errorSound. The silent
        // rows switch on the other flag, so a mix-up of the two would show.
        QTest::newRow("start of a run") << true << false << 1 << 3;
        QTest::newRow("start of a run, Msg off") << false << true << 1 << 0;
        QTest::newRow("right guess") << true << false << 2 << 20;
        QTest::newRow("wrong guess") << true << false << 3 << 23; // 88 and 86 lie above the driver
        QTest::newRow("wrong key, Fehler on") << false << true << 5 << 1;
        QTest::newRow("wrong key, Fehler off") << true << false << 5 << 0;
    }
    void jingles()
    {
        QFETCH(bool, messageSounds);
        QFETCH(bool, errorSound);
        QFETCH(int, jingle);
        QFETCH(int, notes);
        SoundRig rig;
        rig.state.settings.messageSounds = messageSounds;
        rig.state.settings.errorSound = errorSound;
        rig.engine.playJingle(jingle);
        QCOMPARE(int(rig.services.notes.played.size()), notes);
        // The driver is opened and closed exactly once even in the rows that expect no notes, so
        // muting leaves out the notes but not the opening.
        QCOMPARE(rig.services.notes.opens, 1);
        QCOMPARE(rig.services.notes.closes, 1);
    }

    void wrongKeySoundsWithoutMessageSounds()
    {
        SoundRig rig;
        rig.state.settings.messageSounds = false;
        rig.state.settings.keyClicks = false;
        // The lesson text starts with an a, so the j pressed below is a wrong key. With messages
        // and clicks both off, the error tone is the only sound left.
        rig.addLesson(1, "asdf", "jk");
        rig.engine.startExercise();
        QVERIFY(rig.state.exerciseRunning);
        QVERIFY(rig.services.notes.played.empty()); // the run began silently
        rig.press('j');
        QCOMPARE(played(rig.services.notes), (std::vector<Note> { { 10, 50, 2 } }));
    }

    void noClicksNoDictation()
    {
        SoundRig rig;
        rig.state.programDir = dataDir;
        rig.state.settings.keyClicks = false;
        rig.state.settings.metronome = false;
        rig.state.settings.messageSounds = false; // no jingle at the start of the run
        // With keyClicks off, none of the five modes may sound, be it by note or by WAV file.
        for (int mode = 1; mode <= 5; ++mode) {
            rig.state.clickMode = uint8_t(mode);
            rig.engine.playKeyClick('a');
        }
        rig.state.dictationMode = true;
        rig.addLesson(1, "asdf", "jk");
        rig.engine.startExercise();
        // Several ticks are sent because dictation speaks from this timer; a single tick might
        // pass before any letter was due.
        for (int i = 0; i < 5; ++i)
            rig.engine.onRunningTextTimer();
        rig.press('a');
        QVERIFY(rig.services.notes.played.empty());
        QVERIFY(rig.services.wav.played.empty());
        QCOMPARE(rig.services.dialogs.boxes.size(), size_t(1)); // only the announcement
    }

    void metronomeSpeaksDictationEvenWithoutKeyClicks()
    {
        SoundRig rig;
        rig.state.programDir = dataDir;
        rig.state.settings.keyClicks = false;
        rig.state.settings.metronome = true;
        rig.state.dictationMode = true;
        rig.addLesson(1, "asdf", "jk");
        rig.engine.startExercise();
        rig.engine.onRunningTextTimer();
        rig.engine.onRunningTextTimer();
        // No key is pressed between the two ticks, so the text stays at its first letter and that
        // letter is spoken twice.
        QCOMPARE(rig.services.wav.played, (std::vector<QString> { dataDir + "~a.wav", dataDir + "~a.wav" }));
    }

    void waveDriverQuestion_data()
    {
        QTest::addColumn<bool>("audio");
        QTest::addColumn<QString>("waveKey");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("written");
        QTest::newRow("desktop with sound") << true << "" << QList<int> {} << QStringList {} << "";
        QTest::newRow("driver entered") << false << "speaker.drv" << QList<int> {} << QStringList {} << "speaker.drv";
        // The answers are the Windows button codes, 7 for No and 6 for Yes, used up one per box. A
        // No ends the matter after the first box and leaves the setting unwritten; a Yes brings up
        // the restart question as well.
        QTest::newRow("declined") << false << "" << QList<int> { 7 } << QStringList { "Wichtig" } << "";
        QTest::newRow("installed") << false << "" << QList<int> { 6, 6 } << QStringList { "Wichtig", "Frage" }
                                   << "/prog/SPEAKER.DRV";
    }
    void waveDriverQuestion()
    {
        QFETCH(bool, audio);
        QFETCH(QString, waveKey);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, titles);
        QFETCH(QString, written);
        SoundRig rig;
        platform::setScriptedAudioOutput(audio);
        rig.state.programDir = QStringLiteral("/prog/");
        // An empty column leaves the key out altogether instead of storing an empty value.
        if (!waveKey.isEmpty())
            rig.services.systemSettings.write("Drivers", "Wave", waveKey);
        rig.services.dialogs.answers.assign(answers.begin(), answers.end());
        ensureWaveDriver(rig.state, nullptr);
        QStringList shown;
        for (const auto& box : rig.services.dialogs.boxes)
            shown << box.title;
        QCOMPARE(shown, titles);
        if (!titles.isEmpty()) {
            const auto& first = rig.services.dialogs.boxes.front();
            QCOMPARE(first.text,
                QStringLiteral("Es ist kein Sound-Treiber für WAVE-Dateien installiert.\rSoll der Treiber für den "
                               "PC-Lautsprecher (SPEAKER.DRV) installiert werden ?"));
            QCOMPARE(first.style, platform::mb::YesNo | platform::mb::IconQuestion);
            QCOMPARE(first.beepBefore, 50);
        }
        if (titles.size() == 2) {
            QCOMPARE(rig.services.dialogs.boxes.back().text,
                QStringLiteral("Windows neustarten, um Änderungen zu aktivieren ?"));
            QCOMPARE(rig.services.dialogs.boxes.back().beepBefore, 40);
        }
        // In the installed row the driver's name is appended to programDir, giving
        // /prog/SPEAKER.DRV. A driver that was already entered must come back unchanged.
        QCOMPARE(rig.services.systemSettings.read("Drivers", "Wave", QString()), written);
    }

    void idleKeyClicksOnceWhileHeld()
    {
        SoundRig rig;
        constexpr int key = 38;
        // Idle: the key's repeats are dropped until it comes up.
        QVERIFY(platform::acceptKeyPress(key, false));
        // The click is what starts the wait for the key's release; accepting the press alone does
        // not refuse repeats. Until a real release arrives, presses flagged as repeats are turned
        // away.
        rig.engine.playKeyClick('a');
        QVERIFY(platform::keyReleaseAwaited());
        QVERIFY(!platform::acceptKeyPress(key, true));
        platform::keyReleased(key, true); // a repeat's own release changes nothing
        QVERIFY(!platform::acceptKeyPress(key, true));
        platform::keyReleased(key, false);
        QVERIFY(!platform::keyReleaseAwaited());
        QVERIFY(platform::acceptKeyPress(key, true));

        // During an exercise a held key repeats as typing.
        rig.state.exerciseRunning = true;
        // The same sequence with exerciseRunning set: the click no longer starts a wait, so the
        // repeat is accepted. The final release leaves no key held behind.
        QVERIFY(platform::acceptKeyPress(key, false));
        rig.engine.playKeyClick('a');
        QVERIFY(!platform::keyReleaseAwaited());
        QVERIFY(platform::acceptKeyPress(key, true));
        platform::keyReleased(key, false);
    }
};

QTEST_MAIN(SoundsTest)
#include "tst_sounds.moc"
