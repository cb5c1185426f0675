#include "platform/IniFile.h"
#include "tests/support/EngineRig.h"
#include "trainer/app/TrainerWindow.h"
#include "trainer/core/HighscoreFile.h"
#include "trainer/core/KeyStatsFile.h"
#include "trainer/core/LessonStatsFile.h"
#include "trainer/evaluation/EvaluationDialog.h"
#include "trainer/lessons/users/UserDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <set>

// The long run: the twenty lessons of the shipped lesson file typed through the real window by a
// learner who hits a wrong key now and then, pauses, watches the demo, lets a second learner in
// between and answers every evaluation. Afterwards the statistics, the highscore list and the
// settings must add up to what was typed, and the window must be at rest with nothing piled
// up. In the sanitizer build this is the memory and leak check of the whole exercise flow.
namespace {

// What the test itself counted for one learner, to hold the files against.
struct Ledger {
    struct LessonResult {
        int correct = 0;
        int wrong = 0;
        uint32_t typingMs = 0;
    };
    struct LessonRecordExpected {
        int times = 0;
        LessonResult last;
    };
    std::array<int64_t, 256> hits{};
    std::array<int64_t, 256> misses{};
    std::array<int64_t, 256> seriesHits{};
    std::array<int64_t, 256> seriesMisses{};
    std::map<int, LessonRecordExpected> lessons;
    LessonResult attempt; // the lesson being typed, since its first part
};

// How the learner answers the evaluation of the lesson just finished.
enum class Answer { goOn, goOnAfterSeriesView, repeat, stop, goOnThenCancelNext };

QComboBox* userList(QDialog& d)
{
    return static_cast<QComboBox*>(static_cast<UserDialog&>(d).control(UserDialog::listId));
}

void clickControl(QWidget* control)
{
    QVERIFY(control);
    qobject_cast<QPushButton*>(control)->click();
}

class Soak {
public:
    Soak()
    {
        QVERIFY(QFile::copy(QStringLiteral(TASTAVOX_DATA_DIR "/FINGRAFO.DAT"), dir.filePath(QStringLiteral("FINGRAFO.DAT"))));
        services.dialogs.defaultDialogHandler = [this](QDialog& d) { answerDialog(d); };
        // The first learner arrives at start-up.
        userChoice = UserDialog::newNameEntry();
        services.dialogs.inputAnswers = { QStringLiteral("Soak") };
        window = std::make_unique<TrainerWindow>(dir.path());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(w().state.currentUser, QStringLiteral("SOAK"));
        pauses = std::make_unique<ClockAdvancingDialogs>(services.dialogs, services.clock);
        pauses->title = QStringLiteral("PAUSE");
        pauses->advanceMs = pauseMs;
    }

    TrainerWindow& w() { return *window; }
    ExerciseState& ex() { return window->state.ex; }
    Ledger& ledger() { return ledgers[w().state.currentUser]; }

    // A demo tick comes when its timer is due: a tick held for a click's end needs the time to pass.
    void demoTick()
    {
        services.clock.advance(uint32_t(std::max(1, w().timerPeriodMs(TimerId::runningText))));
        w().onTimer(100);
    }

    // The demo moves from the first paint; a key stops it unjudged.
    void watchDemoAndStopIt(int ticks)
    {
        QVERIFY(w().state.demoRunning);
        for (int i = 0; i < ticks; ++i)
            demoTick();
        press('k', 200);
        QVERIFY(!w().state.demoRunning);
        QVERIFY(!w().timerActive(100));
    }

    // Run to its end, the demo asks for the learner; the learner stays.
    void watchWholeDemo()
    {
        w().command(CommandId::demo);
        userChoice = w().state.currentUser;
        const auto dialogs = services.dialogs.dialogsRun.size();
        int ticks = 0;
        while (w().state.demoRunning && ticks < 2000) {
            demoTick();
            ++ticks;
        }
        QVERIFY(!w().state.demoRunning);
        QCOMPARE(services.dialogs.dialogsRun.size(), dialogs + 1);
        QCOMPARE(services.dialogs.dialogsRun.back(), QStringLiteral("ABOUT"));
    }

    void switchUser(const QString& entry, const QString& newName = QString())
    {
        QVERIFY(!w().state.exerciseRunning);
        userChoice = entry;
        if (!newName.isEmpty())
            services.dialogs.inputAnswers = { newName };
        w().command(CommandId::about);
        QCOMPARE(w().windowTitle(), QStringLiteral("IHR TASTAVOX - ") + w().state.currentUser);
    }

    // Starts a series with the space bar and types until it ends, answering each evaluation
    // from the plan (lesson -> answer; unlisted lessons go on).
    // Lessons in sloppyLessons are typed with a wrong key in five at their first try.
    void typeSeries(const std::map<int, Answer>& plan, double wrongRate, std::set<int> sloppyLessons = {})
    {
        QVERIFY(!w().state.exerciseRunning);
        evaluationPlan = plan;
        sloppy = std::move(sloppyLessons);
        // Every series ends with points on a fresh list: the highscore step asks for a name.
        services.dialogs.inputAnswers = { QStringLiteral("Soak %1").arg(seriesEnded + 1) };
        press(' ', 300);
        QVERIFY(w().state.exerciseRunning);
        QCOMPARE(w().controlText(32), QStringLiteral("Leertaste"));
        ledger().seriesHits = {};
        ledger().seriesMisses = {};
        seriesCorrect = seriesWrong = 0;
        int keys = 0;
        while (w().state.exerciseRunning && keys < 200000) {
            ++keys;
            if (ex().pendingText.isEmpty() || (ex().pendingText.size() < 8 && random(3) == 0))
                w().onTimer(100);
            if (ex().pendingText.isEmpty())
                continue;
            const double rateNow = sloppy.count(w().state.lessonNumber) ? 0.2 : wrongRate;
            if (std::uniform_real_distribution<double>(0, 1)(generator) < rateNow)
                typeWrongKey();
            else if (random(400) == 0)
                pauseWithEnter();
            else
                typeExpectedKey();
            if (keys % 200 == 0)
                QCoreApplication::processEvents();
        }
        QVERIFY(!w().state.exerciseRunning);
        QVERIFY(services.dialogs.inputAnswers.empty());
        // The series' key results went to the file; the highscore step saw its points.
        Ledger& l = ledger();
        for (int c = 0; c < 256; ++c) {
            l.hits[size_t(c)] += l.seriesHits[size_t(c)];
            l.misses[size_t(c)] += l.seriesMisses[size_t(c)];
        }
        ++seriesEnded;
        lastSeriesPoints = std::clamp<int64_t>(seriesCorrect - 10 * seriesWrong, 0, INT16_MAX);
        QCoreApplication::processEvents();
    }

    // The files of one learner hold exactly what the test counted.
    void checkFilesOf(const QString& user, const QString& fileBase, int lessonNumber)
    {
        const Ledger& l = ledgers[user];
        const QString base = dir.filePath(fileBase);

        LessonStatsFile::Records lessons;
        QVERIFY(LessonStatsFile::read(base + ".LEK", lessons).ok());
        for (int n = 1; n <= LessonStatsFile::recordCount; ++n) {
            const LessonStatsRecord& r = lessons[size_t(n - 1)];
            const auto it = l.lessons.find(n);
            const int times = it == l.lessons.end() ? 0 : it->second.times;
            QCOMPARE(int(r.timesPractised), times);
            if (times == 0)
                continue;
            const Ledger::LessonResult& last = it->second.last;
            QCOMPARE(int(r.lesson), n);
            const double errorPercent = last.wrong * 100.0 / (last.correct + last.wrong);
            QVERIFY2(std::fabs(r.lastErrorValue() - errorPercent) < 1e-6, qPrintable(QString::number(n)));
            // Pauses stay out of the time: only the gaps before the keys count.
            const int64_t t = int64_t(last.typingMs) + 1;
            QCOMPARE(int64_t(r.lastKpm), (2 * int64_t(last.correct) * 60000 + t) / (2 * t));
        }

        KeyStatsFile::Records keys;
        QVERIFY(KeyStatsFile::read(base + ".IDB", keys).ok());
        for (int c = 32; c <= 255; ++c) {
            const KeyStatsRecord& r = keys[size_t(c - 1)];
            const QByteArray what = QByteArray::number(c);
            QVERIFY2(r.totalCorrect == l.hits[size_t(c)], what.constData());
            QVERIFY2(r.totalWrong == l.misses[size_t(c)], what.constData());
            QVERIFY2(r.lastCorrect == l.seriesHits[size_t(c)], what.constData());
            QVERIFY2(r.lastWrong == l.seriesMisses[size_t(c)], what.constData());
            // Means of gaps that were all between the shortest and the longest the test used.
            if (l.seriesHits[size_t(c)] > 0)
                QVERIFY2(r.lastTimeMs > 0 && r.lastTimeMs <= longestGapMs, what.constData());
            if (l.hits[size_t(c)] > 0)
                QVERIFY2(r.totalTimeMs > 0 && r.totalTimeMs <= longestGapMs, what.constData());
        }

        const QString ini = base + ".INI";
        QCOMPARE(platform::readIniInt("Lektion", user.toLatin1(), 0, ini), lessonNumber);
        QCOMPARE(platform::readIniInt("LastLek", "Jahr", 0, ini), 1994);
        QCOMPARE(platform::readIniInt("LastLek", "Mon", 0, ini), 9);
        QCOMPARE(platform::readIniInt("LastLek", "Tag", 0, ini), 5);
    }

    QTemporaryDir dir;
    platform::ScriptedServices services;
    std::unique_ptr<TrainerWindow> window;
    std::unique_ptr<ClockAdvancingDialogs> pauses;
    std::map<QString, Ledger> ledgers;
    std::map<int, Answer> evaluationPlan;
    std::set<int> sloppy;
    QString userChoice;
    QStringList unexpectedDialogs;
    int evaluations = 0;
    int seriesEnded = 0;
    int64_t seriesCorrect = 0;
    int64_t seriesWrong = 0;
    int64_t lastSeriesPoints = 0;
    static constexpr uint32_t pauseMs = 45000;
    static constexpr int32_t shortestGapMs = 90;
    static constexpr int32_t longestGapMs = 400;

private:
    int random(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); }

    void press(unsigned char c, uint32_t afterMs)
    {
        const auto [key, shift] = EngineRig::keyFor(c);
        services.clock.advance(afterMs);
        if (w().state.exerciseRunning)
            ledger().attempt.typingMs += afterMs;
        platform::setScriptedShift(shift);
        w().command(key);
        platform::setScriptedShift(false);
    }
    uint32_t gap() { return uint32_t(shortestGapMs + random(longestGapMs - shortestGapMs + 1)); }

    void typeExpectedKey()
    {
        const auto c = uchar(ex().pendingText[0]);
        ++ledger().seriesHits[c];
        ++ledger().attempt.correct;
        ++seriesCorrect;
        press(c, gap());
    }
    void typeWrongKey()
    {
        static const QByteArray letters = "asdfghjklqwertzuiopyxcvbnm";
        const auto expected = uchar(ex().pendingText[0]);
        char c = letters[random(int(letters.size()))];
        if (uchar(c) == expected)
            c = c == 'a' ? 's' : 'a';
        ++ledger().seriesMisses[expected];
        ++ledger().attempt.wrong;
        ++seriesWrong;
        press(uchar(c), gap());
    }
    void pauseWithEnter()
    {
        const auto boxes = services.dialogs.boxes.size();
        press(uchar(140), gap());
        QCOMPARE(services.dialogs.boxes.size(), boxes + 1);
        QCOMPARE(services.dialogs.boxes.back().title, QStringLiteral("PAUSE"));
        QVERIFY(w().timerActive(100));
    }

    void answerDialog(QDialog& d)
    {
        const QString name = d.objectName();
        if (name == QLatin1String("AUSWERTUNG"))
            answerEvaluation(static_cast<EvaluationDialog&>(d));
        else if (name == QLatin1String("ABOUT"))
            chooseUser(d);
        else if (name == QLatin1String("VORBEREITUNG") || name == QLatin1String("HIGHSCORE")) {
            // Drawn once as the learner would see it, then closed.
            (void)d.grab();
            d.accept();
        }
        else {
            unexpectedDialogs << name;
            d.reject();
        }
    }

    void chooseUser(QDialog& d)
    {
        QComboBox* list = userList(d);
        list->setCurrentIndex(list->findText(userChoice));
        clickControl(static_cast<UserDialog&>(d).control(UserDialog::thanksId));
    }

    void answerEvaluation(EvaluationDialog& d)
    {
        ++evaluations;
        // lessonNumber already points past the lesson just finished.
        const int lesson = w().state.lessonNumber - 1;
        const auto planned = evaluationPlan.find(lesson);
        Answer answer = planned == evaluationPlan.end() ? Answer::goOn : planned->second;
        // A plan entry holds for one evaluation only: the repeated lesson goes on.
        if (planned != evaluationPlan.end())
            evaluationPlan.erase(planned);
        sloppy.erase(lesson);
        (void)d.grab();
        Ledger& l = ledger();
        const Ledger::LessonResult attempt = std::exchange(l.attempt, {});
        switch (answer) {
        case Answer::goOnAfterSeriesView:
            clickControl(d.control(110));
            (void)d.grab();
            clickControl(d.control(117));
            [[fallthrough]];
        case Answer::goOn:
        case Answer::goOnThenCancelNext:
            clickControl(d.control(1));
            ++l.lessons[lesson].times;
            l.lessons[lesson].last = attempt;
            // The announcement of the next lesson is cancelled: the series ends there.
            if (answer == Answer::goOnThenCancelNext)
                services.dialogs.answers.push_back(platform::answer::Cancel);
            break;
        case Answer::repeat:
            clickControl(d.control(116));
            break;
        case Answer::stop:
            clickControl(d.control(2));
            break;
        }
    }

    std::mt19937 generator { 20250101u };
};

} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void twentyLessonsThroughTheWindow()
    {
        Soak soak;
        if (QTest::currentTestFailed())
            return;
        TrainerWindow& w = soak.w();
        const auto topLevels = QApplication::topLevelWidgets().size();

        soak.watchDemoAndStopIt(40);
        // Lessons 1 to 4; the announcement of lesson 5 is cancelled.
        soak.typeSeries({ { 4, Answer::goOnThenCancelNext }, { 2, Answer::goOnAfterSeriesView } }, 0.01);
        QCOMPARE(int(w.state.lessonNumber), 5);
        const auto childrenAfterFirstSeries = w.findChildren<QObject*>().size();

        soak.watchWholeDemo();
        QCOMPARE(w.state.currentUser, QStringLiteral("SOAK"));
        QCOMPARE(int(w.state.lessonNumber), 5);

        // Lesson 5 with too many wrong keys comes again; lesson 8 is repeated by choice; the
        // series stops at the evaluation of lesson 12, which is not recorded.
        soak.typeSeries({ { 8, Answer::repeat }, { 10, Answer::goOnAfterSeriesView }, { 12, Answer::stop } }, 0.005, { 5 });
        QCOMPARE(int(w.state.lessonNumber), 13);
        QCOMPARE(soak.ledgers[QStringLiteral("SOAK")].lessons[5].times, 2);
        QCOMPARE(soak.ledgers[QStringLiteral("SOAK")].lessons[8].times, 1);
        QCOMPARE(soak.ledgers[QStringLiteral("SOAK")].lessons.count(12), size_t(0));

        // A second learner takes two lessons, then the first comes back where she left.
        soak.switchUser(UserDialog::newNameEntry(), QStringLiteral("Zwei"));
        QCOMPARE(w.state.currentUser, QStringLiteral("ZWEI"));
        QCOMPARE(int(w.state.lessonNumber), 1);
        soak.typeSeries({ { 2, Answer::goOnThenCancelNext } }, 0.01);
        soak.switchUser(QStringLiteral("SOAK"));
        QCOMPARE(w.state.currentUser, QStringLiteral("SOAK"));
        QCOMPARE(int(w.state.lessonNumber), 13);

        // Through lesson 20: the file has no lesson 21, which ends the series.
        soak.typeSeries({ { 16, Answer::goOnAfterSeriesView } }, 0.01);
        QCOMPARE(soak.services.dialogs.boxes.back().text, QStringLiteral("Diese Lektion gibt es noch nicht!"));
        QCOMPARE(int(w.state.lessonNumber), 21);
        w.command(CommandId::saveSettings);

        int errorLimitBoxes = 0;
        for (const auto& box : soak.services.dialogs.boxes)
            errorLimitBoxes += box.text.contains(QStringLiteral("DAS IST ZUVIEL")) ? 1 : 0;
        QCOMPARE(errorLimitBoxes, 1);
        QCOMPARE(soak.seriesEnded, 4);
        // One evaluation per finished lesson: 4 + 10 (lessons 5 and 8 twice) + 2 + 8.
        QCOMPARE(soak.evaluations, 24);

        // The window is at rest and has collected nothing over the lessons.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w.state.exerciseRunning);
        QVERIFY(!w.state.demoRunning);
        QVERIFY(!w.timerActive(100));
        QCOMPARE(w.controlText(32), QStringLiteral("STARTEN mit Leertaste"));
        QCOMPARE(w.controlText(306), QStringLiteral("21"));
        QVERIFY(w.menuAction(idOf(CommandId::lessonStatistics))->isEnabled());
        const auto children = w.findChildren<QObject*>().size();
        QVERIFY2(children <= childrenAfterFirstSeries,
            qPrintable(QStringLiteral("%1 objects in the window, %2 after the first series").arg(children).arg(childrenAfterFirstSeries)));
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);

        // Closing the window keeps the lesson reached for next time.
        const Settings saved = w.state.settings;
        QVERIFY(w.close());
        QCOMPARE(soak.services.dialogs.boxes.back().text, QStringLiteral("Wollen Sie wirklich aufhören ?"));
        QCOMPARE(soak.unexpectedDialogs, QStringList());
        for (const auto& box : soak.services.dialogs.boxes)
            QVERIFY2(box.title != QLatin1String("Fehler"), qPrintable(box.text));

        soak.checkFilesOf(QStringLiteral("SOAK"), QStringLiteral("SOAK"), 21);
        soak.checkFilesOf(QStringLiteral("ZWEI"), QStringLiteral("ZWEI"), 3);

        // Every series offered its points to the fresh highscore list; the last one is there.
        HighscoreFile::Entries entries {};
        QVERIFY(HighscoreFile::read(soak.dir.filePath(QStringLiteral("KERTE.DAT")), entries).ok());
        bool lastSeriesListed = false;
        for (const auto& e : entries)
            lastSeriesListed = lastSeriesListed
                || (e.name() == "Soak 4" && e.points == soak.lastSeriesPoints && e.lesson == 21);
        QVERIFY(lastSeriesListed);

        // A new start reads the same learner, lesson and settings back.
        soak.window.reset();
        soak.userChoice = QStringLiteral("SOAK");
        TrainerWindow again(soak.dir.path());
        QCOMPARE(again.state.currentUser, QStringLiteral("SOAK"));
        QCOMPARE(int(again.state.lessonNumber), 21);
        QCOMPARE(again.controlText(306), QStringLiteral("21"));
        const Settings& read = again.state.settings;
        QCOMPARE(read.tempoPeriod, saved.tempoPeriod);
        QCOMPARE(read.keyClicks, saved.keyClicks);
        QCOMPARE(read.part3Length, saved.part3Length);
        QCOMPARE(read.part4Length, saved.part4Length);
        QCOMPARE(read.cursorChar, saved.cursorChar);
        QCOMPARE(read.runningFontName, saved.runningFontName);
    }
};

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
