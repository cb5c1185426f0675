/*
 * Drives the music studio through its feature object, with scripted dialogs, clock, media and note
 * output in place of the real ones, and checks its files, key labels and buttons. Each test builds
 * a StudioRig, which opens the studio in a temporary folder, then scripts the answers a step will
 * ask for before it triggers that step. Recording is checked through the bytes of the file
 * written, and playing through the notes handed to the note service. No timer runs a tune here:
 * the tests call playStep themselves.
 */
#include "tests/support/EngineRig.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/exercise/FeatureContext.h"
#include "trainer/extras/studio/MusicStudio.h"
#include "trainer/extras/studio/NoteFile.h"
#include "trainer/extras/studio/StudioFeature.h"

#include <QAbstractSlider>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Key code of Tab. It serves both as an index into the host's key labels and as a piano key, the
// one that records note 25.
constexpr int tab = 9;

// Member order matters: context is built from parts of rig, and feature from context, so each must
// be declared after what it uses. Destruction then runs the other way round.
struct StudioRig {
    StudioRig()
    {
        // The slash is added because QTemporaryDir::path() has none at its end. Folder and labels
        // must be set before the dispatch below, as that opens the studio and replaces the labels;
        // openAndClose expects exactly these texts back.
        rig.state.programDir = dir.path() + QLatin1Char('/');
        rig.host.texts[tab] = QStringLiteral("Tab");
        rig.host.texts['a'] = QStringLiteral("a");
        rig.host.texts[32] = QStringLiteral("STARTEN mit Leertaste");
        feature.registerCommands(router);
        router.dispatch(idOf(CommandId::studio));
    }
    MusicStudio& studio() { return *feature.studio(); }
    // The length of a recorded note comes from the clock time between press and release, so the
    // clock has to move between the two calls. Advancing it by hand gives exact lengths without
    // waiting.
    void hold(int key, uint32_t ms)
    {
        rig.press(key);
        rig.services.clock.advance(ms);
        rig.engine.hooks.instrumentKeyUp(key);
    }
    // Returns the full path, or an empty string if the file can't be created. The bytes are
    // complete on disk once this returns, because leaving the function closes the file.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(bytes);
        return f.fileName();
    }
    // The marker text keeps a file that doesn't exist apart from one that is empty, which the
    // replacing test relies on.
    QByteArray read(const QString& name)
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void choose(const QString& path)
    {
        rig.services.fileDialogs.nextFile = path;
        studio().chooseTuneFile();
    }
    // Plays the chosen tune to its end, one timer step at a time.
    void playThrough()
    {
        studio().playOrStopTune();
        // The limit keeps a tune that never ends from hanging the run. Reaching it fails nothing
        // by itself, so a test that cares about the end must check isPlaying() or the button
        // afterwards.
        for (int i = 0; i < 1000 && studio().isPlaying(); ++i)
            studio().playStep();
    }
    QStringList boxes() const
    {
        QStringList texts;
        for (const auto& b : rig.services.dialogs.boxes)
            texts << b.text;
        return texts;
    }

    QTemporaryDir dir;
    EngineRig rig;
    FeatureContext context { rig.state, rig.engine, rig.host };
    StudioFeature feature { context };
    CommandRouter router;
};
} // namespace

class TestStudio : public QObject {
    Q_OBJECT
private slots:
    void openAndClose()
    {
        StudioRig s;
        QVERIFY(s.rig.state.studioMode);
        QVERIFY(!s.rig.host.menusEnabled);
        // Tab is a piano key and gets a note name, while 'a' is none and goes blank. Closing must
        // bring both old labels back.
        QCOMPARE(s.rig.host.texts[tab], QStringLiteral("c"));
        QCOMPARE(s.rig.host.texts['a'], QString());
        // No tune has been chosen yet, so the demo is named. The cast is unchecked: the number
        // passed to control() must belong to a widget of that class.
        QCOMPARE(static_cast<QLabel*>(s.studio().control(603))->text(), QStringLiteral("* * *  DEMO.MUS  * * *"));
        QCOMPARE(static_cast<QLabel*>(s.studio().control(618))->text(), QStringLiteral("0"));
        s.feature.closeStudio();
        QVERIFY(!s.rig.state.studioMode);
        QVERIFY(s.rig.host.menusEnabled);
        QCOMPARE(s.rig.host.texts[tab], QStringLiteral("Tab"));
        QCOMPARE(s.rig.host.texts['a'], QStringLiteral("a"));
        QCOMPARE(s.rig.host.stripText, QStringLiteral("»Tonstudio wurde beendet."));
        QCOMPARE(s.rig.host.texts[32], QStringLiteral("STARTEN mit Leertaste"));
    }

    void recordsHeldKeys()
    {
        StudioRig s;
        // The name has to be waiting before the toggle, which asks for it. It is given without an
        // extension; the file read below is Aufnahme.mus.
        s.rig.services.dialogs.inputAnswers.push_back(QStringLiteral("Aufnahme"));
        s.studio().toggleRecording();
        QVERIFY(s.studio().isRecording());
        QCOMPARE(static_cast<QPushButton*>(s.studio().control(601))->text(), QStringLiteral("&Stop"));
        // Each note becomes two lines, number then length, where the length is the divisor of a
        // whole note: 750 ms on Tab gives 25 and 2, a half note, and 1200 ms on 'q' gives 27 and
        // 1.
        s.hold(tab, 750);
        s.hold('q', 1200);
        s.hold('t', 2500); // longer than 1.8 s: a whole note, never the refused 0
        s.rig.press('a'); // no piano key: nothing recorded
        s.rig.engine.hooks.instrumentKeyUp('a');
        // Written at once, before the recording ends.
        QCOMPARE(s.read(QStringLiteral("Aufnahme.mus")), QByteArray("25\r\n2\r\n27\r\n1\r\n34\r\n1\r\n"));
        // Closing the studio while recording keeps what was played.
        s.hold('u', 450);
        s.feature.closeStudio();
        QCOMPARE(s.read(QStringLiteral("Aufnahme.mus")),
            QByteArray("25\r\n2\r\n27\r\n1\r\n34\r\n1\r\n37\r\n4\r\n"));
    }

    void recordingNamesAndReplacing()
    {
        StudioRig s;
        auto& dialogs = s.rig.services.dialogs;
        // A name that leads out of the folder must be refused with an error box, before any
        // recording starts.
        dialogs.inputAnswers.push_back(QStringLiteral("../evil"));
        s.studio().toggleRecording();
        QVERIFY(!s.studio().isRecording());
        QCOMPARE(dialogs.boxes.back().title, QStringLiteral("Fehler"));

        s.write(QStringLiteral("Lied.mus"), "34\r\n4\r\n");
        dialogs.inputAnswers.push_back(QStringLiteral("Lied"));
        // Answering No to replacing must leave the old bytes alone and the button ready for a new
        // recording.
        dialogs.answers.push_back(platform::answer::No);
        s.studio().toggleRecording();
        QVERIFY(!s.studio().isRecording());
        QCOMPARE(s.read(QStringLiteral("Lied.mus")), QByteArray("34\r\n4\r\n"));
        QCOMPARE(static_cast<QPushButton*>(s.studio().control(601))->text(), QStringLiteral("&Aufnahme"));

        dialogs.inputAnswers.push_back(QStringLiteral("Lied"));
        dialogs.answers.push_back(platform::answer::Yes);
        s.studio().toggleRecording();
        QVERIFY(s.studio().isRecording());
        // The old tune is gone as soon as recording starts, before any key is played. An empty
        // result also proves that the file exists, since read() would otherwise return its marker.
        QCOMPARE(s.read(QStringLiteral("Lied.mus")), QByteArray());
        s.studio().toggleRecording();
        QVERIFY(!s.studio().isRecording());
    }

    void playsNoteFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("octaveSteps");
        QTest::addColumn<QList<int>>("notes");
        QTest::newRow("quarter a") << QByteArray("34\r\n4\r\n") << 0 << QList<int> { 34, 4 };
        // An octave is twelve notes, so 34 becomes 46; the length stays 4.
        QTest::newRow("octave bar one up") << QByteArray("34\r\n4\r\n") << 1 << QList<int> { 46, 4 };
        // Three octaves down would make 5 - 36 = -31, which is below the notes and turns into rest
        // 0 with its length of 8 kept. The 0 in the file is a rest already and isn't shifted. This
        // row also covers bare LF and a last line without a line end.
        QTest::newRow("low octave makes a rest") << QByteArray("5\n8\n0\n2") << -3 << QList<int> { 0, 8, 0, 2 };
        QTest::newRow("upper-case extension") << QByteArray("25\r\n1\r\n") << 0 << QList<int> { 25, 1 };
    }
    void playsNoteFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, octaveSteps);
        QFETCH(QList<int>, notes);
        StudioRig s;
        // The upper-case extension is used for all rows, so it must be recognised as a note file
        // whatever its case.
        s.choose(s.write(QStringLiteral("song.MUS"), bytes));
        auto* octave = static_cast<QScrollBar*>(s.studio().control(611));
        // The octave moves against the scroll bar's value: a step down in value raises it. From
        // the starting octave 4, a row with -3 takes three adding steps and ends at 1.
        for (int i = 0; i < std::abs(octaveSteps); ++i)
            octave->triggerAction(
                octaveSteps > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(s.studio().octave(), 4 + octaveSteps);
        s.playThrough();
        QList<int> played;
        for (const auto& n : s.rig.services.notes.played)
            played << n.note << n.length;
        QCOMPARE(played, notes);
        QCOMPARE(s.rig.services.notes.accent.tempo, 120);
        QCOMPARE(s.rig.services.notes.accent.pitch, 0); // pitch 255 leaves the notes as written
        QVERIFY(s.boxes().isEmpty());
        QVERIFY(s.studio().control(619)->isEnabled());
        QCOMPARE(static_cast<QPushButton*>(s.studio().control(600))->text(), QStringLiteral("&Play"));
    }

    void conversionErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QList<int>>("notes");
        QTest::newRow("trailing blank, abort") << QByteArray("25 \r\n4\r\n") << platform::answer::Yes
                                               << noteConversionErrorText(1, QString()) << QList<int> {};
        QTest::newRow("trailing blank, go on with a rest") << QByteArray("25 \r\n4\r\n") << platform::answer::No
                                                           << noteConversionErrorText(1, QString())
                                                           << QList<int> { 0, 4 };
        QTest::newRow("odd line count") << QByteArray("25\r\n4\r\n27\r\n") << platform::answer::Yes
                                        << lengthConversionErrorText(4, QString()) << QList<int> { 25, 4 };
    }
    void conversionErrors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QList<int>, notes);
        StudioRig s;
        const QString path = s.write(QStringLiteral("bad.mus"), bytes);
        s.choose(path);
        s.rig.services.dialogs.answers.push_back(answer);
        s.playThrough();
        QCOMPARE(s.boxes().size(), qsizetype(1));
        // The texts end in the file name: compare the part before it, then the name.
        const QString expected = question.left(question.indexOf(QLatin1String(".\r")));
        // The expected question was built with an empty file name because the path isn't known in
        // the data function. Cutting it at the full stop gives the place where the real path must
        // follow.
        QVERIFY2(s.boxes().front().startsWith(expected + QFileInfo(path).absoluteFilePath()),
            qPrintable(s.boxes().front()));
        QList<int> played;
        for (const auto& n : s.rig.services.notes.played)
            played << n.note << n.length;
        QCOMPARE(played, notes);
        QVERIFY(!s.studio().isPlaying());
    }

    void stopLetsTheNoteFinish()
    {
        StudioRig s;
        s.choose(s.write(QStringLiteral("two.mus"), "34\n4\n36\n4\n"));
        s.studio().playOrStopTune();
        s.studio().playStep(); // the first note sounds
        // The button changes back at once, but the sounding note is left to run out. The next step
        // ends the tune without playing 36, so one note is counted.
        s.studio().playOrStopTune(); // Stop
        QCOMPARE(static_cast<QPushButton*>(s.studio().control(600))->text(), QStringLiteral("&Play"));
        s.studio().playStep(); // the note's time is up
        QVERIFY(!s.studio().isPlaying());
        QCOMPARE(s.rig.services.notes.played.size(), size_t(1));
    }

    void demoTunePlays()
    {
        // Nothing is chosen and no DEMO.MUS is written to the temporary folder, yet the demo must
        // play without a message.
        StudioRig s;
        s.playThrough();
        QVERIFY(s.rig.services.notes.played.size() > 100);
        QVERIFY(s.boxes().isEmpty());
    }

    void missingFileAsks()
    {
        StudioRig s;
        const QString path = s.write(QStringLiteral("gone.mus"), "34\n4\n");
        s.choose(path);
        // Removed after the choice, so the failure can only show up when playing starts.
        QFile::remove(path);
        s.playThrough();
        QCOMPARE(s.boxes(), QStringList { noteOpenErrorText(path) });
        QVERIFY(!s.studio().isPlaying());
    }

    void mediaFilesGoToMediaCommands()
    {
        StudioRig s;
        // The path is made absolute because the commands below are compared as whole strings. The
        // content needn't be real sound, as the scripted media service only records what it is
        // sent.
        const QString path = QFileInfo(s.write(QStringLiteral("SONG.WAV"), "RIFF")).absoluteFilePath();
        s.choose(path);
        s.rig.services.media.result = { true, QStringLiteral("Die Datei wird abgespielt.") };
        s.studio().playOrStopTune();
        QVERIFY(s.studio().isPlaying());
        QCOMPARE(s.rig.services.media.sent, std::vector<QString> { QStringLiteral("play ") + path });
        QCOMPARE(s.rig.services.dialogs.boxes.back().title, QStringLiteral("Information"));
        QCOMPARE(s.rig.services.dialogs.boxes.back().text, QStringLiteral("Die Datei wird abgespielt."));
        // This control is locked while media plays; playsNoteFile checks that it is enabled again
        // after a tune.
        QVERIFY(!s.studio().control(619)->isEnabled());
        s.studio().playOrStopTune();
        QVERIFY(!s.studio().isPlaying());
        QCOMPARE(s.rig.services.media.sent.back(), QStringLiteral("close ") + path);
        QVERIFY(s.rig.services.notes.played.empty());
    }

    void editStartsTheDesktopEditor()
    {
        StudioRig s;
        const QString path = QFileInfo(s.write(QStringLiteral("lied.mus"), "34\n4\n")).absoluteFilePath();
        s.choose(path);
        s.studio().editTuneFile();
        QCOMPARE(s.rig.services.dialogs.boxes.back().title, QStringLiteral("Hinweise zum Verändern der Musikdatei"));
        QCOMPARE(s.rig.services.starter.started.size(), size_t(1));
        QCOMPARE(s.rig.services.starter.started[0].first, QStringLiteral("xdg-open"));
        // The path must arrive as one argument of its own, so blanks or special characters in it
        // can't split it.
        QCOMPARE(s.rig.services.starter.started[0].second, QStringList { path });

        // Nothing can be started: a message, no shell.
        const QByteArray path0 = qgetenv("PATH");
        // The temporary folder holds no programs, so a search through PATH finds no editor, and
        // the starter is set to fail as well.
        qputenv("PATH", s.dir.path().toLocal8Bit());
        s.rig.services.starter.result = false;
        s.studio().editTuneFile();
        // Put back before the check, because a failing QVERIFY returns from the function and would
        // leave the changed PATH to later tests.
        qputenv("PATH", path0);
        QVERIFY(s.rig.services.dialogs.boxes.back().text.startsWith(QStringLiteral("Kann keinen Texteditor finden !")));
    }
};

// The studio is made of widgets, which need the application object this main function creates. It
// runs the private slots as tests, with the _data slots supplying rows to their namesakes.
QTEST_MAIN(TestStudio)
#include "tst_studio.moc"
