/*
 * Tests note playback in two layers: the pure functions that turn notes into durations and
 * samples, and the driver that queues, starts and waits for them. The synthesis tests build notes
 * with one helper and then measure the returned samples for length, pitch and the last audible
 * position. The driver test instead measures real time, in the order open, accent, notes, start,
 * wait, close.
 */
#include "platform/AudioNoteDriver.h"
#include "platform/NoteDriver.h"

#include <QElapsedTimer>
#include <QTest>

using namespace platform;

namespace {
constexpr int rate = 44100;

// Volume is left at the default of QueuedNote; a test that needs another one sets it on the
// returned note.
QueuedNote note(int number, int length, int dots = 0, Articulation mode = Articulation::legato, int tempo = 120)
{
    QueuedNote n;
    n.note = number;
    n.length = length;
    n.dots = dots;
    n.tempo = tempo;
    n.articulation = mode;
    return n;
}

// Frequency from the rising zero crossings between the first and the last one.
double measuredFrequency(const std::vector<int16_t>& s, size_t from, size_t to)
{
    std::vector<size_t> rising;
    for (size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0)
            rising.push_back(i);
    // One crossing encloses no period. Returning here also keeps front() and back() off an empty
    // vector and the divisor above zero.
    if (rising.size() < 2)
        return 0.0;
    // N crossings enclose N - 1 periods. Crossings at samples 100, 200 and 300 give 2 * 44100 /
    // 200 = 441 Hz.
    return double(rising.size() - 1) * rate / double(rising.back() - rising.front());
}

// Gives an index, not a count, so callers add 1 for a length. The result 0 also stands for a
// wholly silent buffer.
size_t lastSounding(const std::vector<int16_t>& s)
{
    size_t last = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] != 0)
            last = i;
    return last;
}
} // namespace

class NoteDriverTest : public QObject {
    Q_OBJECT
private slots:
    void durations_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("dots");
        QTest::addColumn<double>("ms");
        // A quarter lasts 60000 / tempo ms, here 500. One dot makes it 1.5 times as long, two dots
        // 1.75 times.
        QTest::newRow("quarter at 120") << 120 << 4 << 0 << 500.0;
        QTest::newRow("one dot") << 120 << 4 << 1 << 750.0;
        QTest::newRow("two dots") << 120 << 4 << 2 << 875.0;
        QTest::newRow("whole at 60") << 60 << 1 << 0 << 4000.0;
        // A whole note at 120 lasts 2000 ms, so length 5000 gives 0.4 ms, and two dots make that
        // 0.7 ms.
        QTest::newRow("click of mode 1") << 120 << 5000 << 2 << 0.7;
        QTest::newRow("length 0") << 120 << 0 << 0 << 0.0;
    }
    void durations()
    {
        QFETCH(int, tempo);
        QFETCH(int, length);
        QFETCH(int, dots);
        QFETCH(double, ms);
        QCOMPARE(noteDurationMs(tempo, length, dots), ms);
        const auto samples = synthesizeNotes({ note(40, length, dots, Articulation::normal, tempo) }, rate);
        // The buffer covers the full duration although normal articulation sounds for only part of
        // it. For 0.7 ms that is 30.87, rounded to 31 samples.
        QCOMPARE(double(samples.size()), std::round(ms * rate / 1000.0));
    }

    void a440LastsHalfASecond()
    {
        const auto samples = synthesizeNotes({ note(34, 4) }, rate);
        QCOMPARE(samples.size(), size_t(rate / 2));
        const double hz = measuredFrequency(samples, 0, samples.size());
        qInfo("note 34, tempo 120, length 4: %zu samples = %.4f s, %.2f Hz", samples.size(),
            double(samples.size()) / rate, hz);
        QVERIFY2(std::abs(hz - 440.0) < 0.5, qPrintable(QString::number(hz)));
        // Note 46 lies twelve semitones above note 34, so its pitch must be about double, near 880
        // Hz.
        QCOMPARE(measuredFrequency(synthesizeNotes({ note(46, 4) }, rate), 0, rate / 2) > 879.0, true);
    }

    void articulationShortensTheSound_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("share");
        QTest::newRow("legato") << int(Articulation::legato) << 1.0;
        QTest::newRow("normal") << int(Articulation::normal) << 0.875;
        QTest::newRow("staccato") << int(Articulation::staccato) << 0.5;
    }
    void articulationShortensTheSound()
    {
        QFETCH(int, mode);
        QFETCH(double, share);
        const auto samples = synthesizeNotes({ note(34, 4, 0, Articulation(mode)) }, rate);
        QCOMPARE(samples.size(), size_t(rate / 2));
        // The index plus 1 is the number of samples up to the end of the sound. The tolerance of
        // 0.01 below equals about 220 of the 22050 samples.
        const double sounding = double(lastSounding(samples) + 1) / samples.size();
        QVERIFY2(std::abs(sounding - share) < 0.01, qPrintable(QString::number(sounding)));
    }

    void restsAndRefusedNotes()
    {
        // A rest keeps its time silently; a note above 84 and a length 0 are left out.
        const auto samples = synthesizeNotes({ note(0, 8), note(85, 4), note(34, 0), note(34, 8) }, rate);
        // Two eighths at tempo 120 make 250 + 250 ms, which is 22050 samples. Any time kept for
        // the two omitted notes would make the buffer longer.
        QCOMPARE(samples.size(), size_t(rate / 2));
        for (size_t i = 0; i < samples.size() / 2; ++i)
            QCOMPARE(samples[i], int16_t(0));
        QVERIFY(lastSounding(samples) > samples.size() / 2);
        QueuedNote quiet = note(34, 4);
        quiet.volume = 0;
        QCOMPARE(lastSounding(synthesizeNotes({ quiet }, rate)), size_t(0));
    }

    void waitingBlocksForTheNotesOwnDuration()
    {
        // No audio device in the test run: the wait still lasts as long as the notes.
        AudioNoteDriver driver;
        QVERIFY(driver.open());
        driver.setAccent(120, 128, Articulation::normal, 0);
        driver.setNote(1, 34, 4, 0);
        driver.setNote(1, 90, 4, 0); // refused
        QElapsedTimer timer;
        // The clock starts before the notes do, so the measured time cannot miss the beginning of
        // the sound.
        timer.start();
        driver.start();
        driver.waitUntilQueueEmpty();
        const qint64 waited = timer.elapsed();
        // Never shorter than the notes; how much longer depends on the machine's load, so it is
        // measured, not judged.
        QVERIFY2(waited >= 499, qPrintable(QString::number(waited)));
        qInfo("waited %lld ms for 500 ms of notes", waited);
        timer.restart();
        driver.waitUntilQueueEmpty();
        qInfo("waited %lld ms on the empty queue", timer.elapsed());
        driver.close();
    }
};

QTEST_MAIN(NoteDriverTest)
#include "tst_notedriver.moc"
