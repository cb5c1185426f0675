/*
 * Sets up each run of an exercise: it closes the accounts of the run just finished, has one
 * builder make the next text, then resets counters and clock and starts the running-text timer.
 * The training method picks the builder, and for lessons nextPart does. A builder fills
 * exerciseText, collects its announcement in the shared messageText() and returns false if no run
 * is to start. nextPart and the texts kept in ExerciseState carry a lesson from part to part, so
 * its parts depend on being built in order.
 */
#include "trainer/exercise/ExerciseGenerator.h"

#include "platform/Codepage.h"
#include "platform/Keyboard.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/exercise/PostureDialog.h"
#include "trainer/core/RandomGenerator.h"
#include "trainer/exercise/TextBuilders.h"
#include "trainer/core/LessonFile.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {
// Number of underscores put behind the real text.
constexpr int padding = 100;
// Characters placed in pendingText when a run starts. The padding is longer than this, so that
// many exist even if the cleaned text is empty.
constexpr int pendingAtStart = 5;

QString text(const QByteArray& bytes)
{
    return platform::fromWin1252(bytes);
}
} // namespace

ExerciseGenerator::ExerciseGenerator(TrainerState& s, ExerciseView& v, ExerciseEngine& e)
    : state(s)
    , view(v)
    , engine(e)
{
    // Both functions refer to the TrainerState and read lessonFilePath at each call, so a changed
    // path takes effect without setting the source again.
    lessons.record = [&st = state](int n) { return readLessonRecord(st.lessonFilePath, n); };
    lessons.texts = [&st = state](int n) { return readLessonTexts(st.lessonFilePath, n); };
}

// Returns false when the evaluation ended the series, a builder had no text or the learner
// cancelled. Until it is cleared further down, exerciseRunning tells whether a run has just
// finished or a series is only beginning.
bool ExerciseGenerator::prepareExercise()
{
    ExerciseState& ex = state.ex;
    const Settings& settings = state.settings;
    // Stopped first, because the dialogs below would otherwise let timer ticks arrive while the
    // text is being replaced.
    view.stopTimer(TimerId::runningText);
    ex.exerciseText.clear();
    // A lesson is one exercise in four parts, and part 4 leaves nextPart at 5. With the other
    // methods each run is a complete exercise.
    const bool exerciseComplete = ex.nextPart == 5 || state.method != TrainingMethod::lessons;
    // The clock is read before jingle and dialogs, so they do not count as typing. Pauses are
    // taken off the end: startTick 1000, now 64000 and pauses of 3000 give endTime 61000, which is
    // 60000 of typing. Between lesson parts the moment is kept instead and the wait is added to
    // pauseTotal later.
    if (exerciseComplete)
        ex.endTime = platform::now() - ex.pauseTotal;
    else
        ex.pauseStartTick = platform::now();
    platform::discardKeyDowns();

    if (!state.exerciseRunning && readIniLong("CMLek", "VorDlg", 1, state.settingsPath) == 1) {
        PostureDialog dialog(view.hostWindow());
        platform::services().dialogs->runDialog(dialog);
    }
    if (state.exerciseRunning) {
        engine.playJingle(1);
        if (settings.messageSounds)
            platform::services().dialogs->beep(50);
        platform::discardKeyDowns();
        if (exerciseComplete) {
            // Booked before the evaluation runs, so that the series time already includes this
            // exercise. nextPart 1 lets the next lesson begin at its first part.
            ex.seriesTypingTime += ex.endTime - ex.startTick;
            ex.nextPart = 1;
            if (engine.hooks.runEvaluation() == EvaluationResult::stop)
                return false;
            // The series may have been ended while the evaluation was open; going on would start
            // it again.
            if (!state.exerciseRunning)
                return false;
        }
    }
    // Cleared before the builders show their messages, and left so when one of them fails.
    state.exerciseRunning = false;
    messageText().clear();

    bool built = false;
    // Only buildTextTemplate sets another origin; without the reset it would still apply after a
    // change of method.
    textOrigin = TextFileDecoding::TextOrigin::legacy;
    switch (state.method) {
    case TrainingMethod::lessons:
        built = buildLessonPart();
        break;
    case TrainingMethod::fingerDrill:
        built = buildFingerDrill();
        break;
    case TrainingMethod::textTemplate:
        built = buildTextTemplate();
        break;
    }
    if (!built)
        return false;

    // The text is cut before its length goes into 16 bits, and the length is taken before the
    // padding is added, so textLength covers the real text alone.
    ex.exerciseText = TextBuilders::cleanText(ex.exerciseText, textOrigin).left(exerciseTextRoom);
    ex.textLength = int16_t(ex.exerciseText.size());
    // Lowers A to Z only; Windows-1252 capitals beyond ASCII, such as Ä, keep their case.
    if (state.dictationMode) {
        for (char& c : ex.exerciseText)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
    }
    ex.exerciseText.append(QByteArray(padding, '_'));
    ex.overflowSlowdown = 0;
    ex.feedIndex = 0;
    ex.pendingText.clear();
    // Setting each field to its own text repaints it, so nothing of the last run stays behind.
    for (int id : { 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 401, 402 })
        if (view.hasControl(id))
            view.setControlText(id, view.controlText(id));
    ex.partCorrect = 0;
    ex.partWrong = 0;

    const uint32_t now = platform::now();
    // The builder has already moved nextPart on, so 2 means that part 1 is about to start, and
    // with it a new exercise. startTick is set one tick back, which keeps the elapsed time above
    // zero even for a key in the same tick.
    if (ex.nextPart == 2 || state.method != TrainingMethod::lessons) {
        clearExerciseCounters();
        ex.lastKeyTick = now;
        ex.startTick = ex.lastKeyTick - 1;
        ex.pauseTotal = 0;
        view.setControlText(ControlId::errorRateField, QStringLiteral("0"));
        view.setControlText(ControlId::kpmField, QStringLiteral("0"));
    }
    else {
        // Parts 2 to 4 continue the exercise, so the wait since the previous part becomes a pause:
        // from 50000 to 58000 adds 8000.
        ex.pauseTotal += now - ex.pauseStartTick;
        // The announcement was read before this part: its first key is timed from here.
        ex.lastKeyTick = now;
    }
    ex.pauseSinceKey = 0;
    view.setControlText(ControlId::tempoField, QString::number(state.tempoNumber()));
    view.setControlText(ControlId::lessonField, QString::number(state.lessonNumber));
    state.exerciseRunning = true;
    // Keeps the period at 1 or more, whatever the settings hold.
    view.startTimer(TimerId::runningText, std::max<int>(1, settings.tempoPeriod));
    ex.pendingText = ex.exerciseText.left(pendingAtStart);
    ex.feedIndex = pendingAtStart;
    return true;
}

void ExerciseGenerator::clearExerciseCounters()
{
    // The series totals in keyTally are left alone; only the figures of the single exercise start
    // afresh. errorCount is the next free place in errorList, which is used from index 1, hence 1
    // stands for no errors.
    ExerciseState& ex = state.ex;
    ex.exerciseCorrect = 0;
    ex.exerciseWrong = 0;
    ex.errorCount = 1;
    ex.errorList = ExerciseState::filledErrorList();
    for (int c = 32; c <= 255; ++c) {
        KeyTally& k = ex.keyTally[size_t(c)];
        // Fold the finished exercise's mean into the mean of the series' earlier keystrokes,
        // weighted by the counts, so the per-key statistics of a long series keep its times.
        const int64_t exercise = int64_t(k.exerciseHits) + k.exerciseMisses;
        // The series counts include this exercise, so it is subtracted. With 30 keystrokes in the
        // series, 10 of them in this exercise, and means of 200 earlier and 260 now, the new mean
        // is (200 * 20 + 260 * 10) / 30 = 220. A key not typed in this exercise keeps its earlier
        // mean.
        const int64_t earlier = int64_t(k.seriesHits) + k.seriesMisses - exercise;
        if (exercise > 0 && earlier >= 0 && earlier + exercise > 0)
            k.earlierAverageTime = int32_t(
                std::llround((double(k.earlierAverageTime) * double(earlier) + double(k.averageTime) * double(exercise))
                    / double(earlier + exercise)));
        k.exerciseHits = 0;
        k.exerciseMisses = 0;
        k.averageTime = 0;
    }
}

bool ExerciseGenerator::announce()
{
    // The builders must have put their text into messageText() by now.
    const int answer = messageText().show(
        nullptr, QStringLiteral("Information"), platform::mb::OkCancel | platform::mb::IconInformation);
    return answer != platform::answer::Cancel;
}

bool ExerciseGenerator::buildLessonPart()
{
    switch (state.ex.nextPart) {
    case 2:
        return buildLessonPart2();
    case 3:
        return buildLessonPart3();
    case 4:
        return buildLessonPart4();
    // Takes nextPart 1 and also a 5 left from an earlier series, which then begins again with part
    // 1.
    default:
        return buildLessonPart1();
    }
}

bool ExerciseGenerator::buildLessonPart1()
{
    ExerciseState& ex = state.ex;
    const int n = state.lessonNumber;
    const std::optional<LessonRecord> record = lessons.record(n);
    if (!record) {
        beepMessageBox(state.settings.messageSounds, 50, view.hostWindow(),
            QStringLiteral("Diese Lektion gibt es noch nicht!"), QStringLiteral("Achtung"),
            platform::mb::Ok | platform::mb::IconInformation);
        return false;
    }
    MessageText& message = messageText();
    message.append(QStringLiteral("Jetzt kommt der erste Teil der "))
        .appendNumber(int16_t(n))
        .append(QStringLiteral(". Lektion!\r\r"));
    // Part 1 loads for later parts too: secondText becomes the text of part 2, and
    // consolidationText appears in the announcements of parts 2 and 4. prepareExercise clears
    // exerciseText between parts but not these.
    ex.introText = keyIntroductionText(*record);
    ex.consolidationText = keyConsolidationText(*record);
    ex.exerciseText = record->firstText;
    ex.secondText = record->secondText;
    message.append(text(ex.introText));
    if (n == 1)
        message.append(QStringLiteral("\r\rTippen Sie nun immer den 1. Buchstaben des von rechts kommenden "
                                      "Lauftextes.\rGenauere Infos zum Programm erfahren Sie im Menü\r"
                                      "Hilfe / Einführung."));
    if (state.settings.messageSounds)
        platform::services().dialogs->beep(50);
    // Keys left over from typing are dropped so that they do not answer the message box.
    platform::discardKeyDowns();
    if (!announce())
        return false;
    // Moves on only after the announcement was accepted; a cancelled part stays the next one.
    ex.nextPart = 2;
    return true;
}

bool ExerciseGenerator::buildLessonPart2()
{
    ExerciseState& ex = state.ex;
    // Parts 2 to 4 expect lessonNumber to stand one past their lesson and bring it back: 5 on
    // entry means lesson 4.
    const int n = --state.lessonNumber;
    ex.exerciseText = ex.secondText;
    messageText()
        .append(QStringLiteral("Jetzt kommt der zweite Teil der "))
        .appendNumber(int16_t(n))
        .append(QStringLiteral(". Lektion!\r\r"))
        .append(text(ex.consolidationText));
    if (!announce())
        return false;
    ex.nextPart = 3;
    return true;
}

QByteArray ExerciseGenerator::firstWord() const
{
    // Reads the word at position 0, so the lesson texts must be loaded before the call.
    return TextBuilders::pickWord(state.ex.exerciseText, state.ex.secondText, 0);
}

void ExerciseGenerator::fillWithRandomWords(int length)
{
    ExerciseState& ex = state.ex;
    RandomGenerator& random = engine.random();
    // Every picked word adds at least a blank, so the loop ends even on empty lessons; the cap
    // keeps the scratch text within its room whatever the lengths in the settings say.
    const int target = std::min(length, exerciseTextRoom);
    while (ex.scratchText.size() < target) {
        int position;
        // Chooses between the two texts for each word. Positions from 10000 up mean secondText:
        // 10007 is position 7 there.
        if (random.next(2) == 1)
            position = 10000 + random.next(int(ex.secondText.size()));
        else
            position = random.next(int(ex.exerciseText.size()));
        TextBuilders::appendWord(ex.scratchText, TextBuilders::pickWord(ex.exerciseText, ex.secondText, position));
    }
}

bool ExerciseGenerator::buildLessonPart3()
{
    ExerciseState& ex = state.ex;
    const int n = --state.lessonNumber;
    // Loaded again because exerciseText was cleared, and the positions in errorList are looked up
    // in these two texts.
    const LessonTexts texts = lessons.texts(n);
    ex.exerciseText = texts.firstText;
    ex.secondText = texts.secondText;
    ex.scratchText = firstWord();
    MessageText& message = messageText();
    message.append(QStringLiteral("Jetzt kommt der dritte Teil der "))
        .appendNumber(int16_t(n))
        .append(QStringLiteral(". Lektion!\r\r"));
    // An unused first slot means parts 1 and 2 passed without an error.
    if (ex.errorList[1] == -1) {
        message.append(
            QStringLiteral("Da Sie keine Fehler in Teil 1 und 2 gemacht haben, kommen ein paar Wiederholungen!"));
    }
    else {
        message.append(QStringLiteral("Hier werden IHRE Schwachstellen aus Teil 1 und 2 geübt!"));
        // The second condition keeps the index inside the list even if errorCount has gone past
        // its slots.
        for (int k = 1; k < ex.errorCount && k <= errorListSlots; ++k)
            TextBuilders::appendWord(
                ex.scratchText, TextBuilders::pickWord(ex.exerciseText, ex.secondText, ex.errorList[size_t(k)]));
    }
    const int length = state.settings.part3Length;
    // Repeats the collected words, at most twice, while they fill less than half the length. With
    // a length of 200, 20 characters become 42 and then 86; random words supply the rest.
    for (int i = 0; i < 2; ++i)
        if (ex.scratchText.size() < length / 2)
            ex.scratchText = ex.scratchText + ' ' + ex.scratchText + ' ';
    fillWithRandomWords(length);
    // Copied only now, since the word picking above still reads the lesson text from exerciseText.
    ex.exerciseText = ex.scratchText;
    if (!announce())
        return false;
    ex.nextPart = 4;
    return true;
}

bool ExerciseGenerator::buildLessonPart4()
{
    ExerciseState& ex = state.ex;
    const int n = --state.lessonNumber;
    ex.scratchText.clear();
    // From lesson 2 on the exam opens with words of the lesson before, whose texts serve as word
    // source until the current ones replace them below. Lesson 1 has no predecessor and starts
    // with its own first word.
    if (n != 1) {
        const LessonTexts previous = lessons.texts(n - 1);
        ex.exerciseText = previous.firstText;
        ex.secondText = previous.secondText;
        ex.scratchText = firstWord();
        fillWithRandomWords(state.settings.part4Repeat);
    }
    const LessonTexts current = lessons.texts(n);
    ex.exerciseText = current.firstText;
    ex.secondText = current.secondText;
    if (n == 1)
        ex.scratchText = firstWord();
    messageText()
        .append(QStringLiteral("Die Abschlußprüfung zur "))
        .appendNumber(int16_t(n))
        .append(QStringLiteral(". Lektion!\r\r"))
        .append(text(ex.consolidationText));
    // part4Length includes the repetition: with part4Repeat 100 and part4Length 300, about 200
    // characters come from the current lesson.
    fillWithRandomWords(state.settings.part4Length);
    ex.exerciseText = ex.scratchText;
    if (!announce())
        return false;
    ex.nextPart = 5;
    return true;
}

bool ExerciseGenerator::buildFingerDrill()
{
    ExerciseState& ex = state.ex;
    if (!TextBuilders::anyFingerChosen(state.drill)) {
        // Without a finger the drill would have nothing to type.
        beepMessageBox(state.settings.messageSounds, 50, view.hostWindow(),
            QStringLiteral("Für das Fingertraining ist noch kein Finger ausgewählt.\r"
                           "Bitte wählen Sie im Menü Trainiere / Finger... die Finger aus, "
                           "die Sie üben möchten."),
            QStringLiteral("Information"), platform::mb::Ok | platform::mb::IconInformation);
        return false;
    }
    messageText()
        .append(QStringLiteral("Jetzt kommt das "))
        .appendNumber(state.lessonNumber)
        .append(QStringLiteral(". Fingertraining!"));
    platform::discardKeyDowns();
    if (state.settings.messageSounds)
        platform::services().dialogs->beep(50);
    if (!announce())
        return false;
    // Seeded by the time of day just before the text is made, so that drills differ from one start
    // to the next.
    engine.random().seedFromTimeOfDay();
    ex.exerciseText = TextBuilders::fingerDrillText(state.drill, engine.random());
    return true;
}

bool ExerciseGenerator::buildTextTemplate()
{
    ExerciseState& ex = state.ex;
    const int n = state.lessonNumber;
    const QString& path = state.templatePath;
    const TextBuilders::TemplateBlock block = TextBuilders::readTemplateBlock(path, n);
    // lessonNumber counts blocks of five lines here, so the text goes on where the previous run
    // ended as the number rises.
    if (block.result == TextBuilders::TemplateRead::cannotOpen) {
        // Said plainly, naming the file, so the user knows why the exercise ends.
        const QString message = path.isEmpty()
            ? QStringLiteral("Es ist noch keine Textdatei gewählt.\rBitte wählen Sie im Menü Trainiere / "
                             "Textvorlage... eine Textdatei aus.")
            : QStringLiteral("Die Textdatei %1 kann nicht geöffnet werden.\r"
                             "Damit endet auch Ihre Textvorlage-Übung.")
                  .arg(QDir::toNativeSeparators(path));
        beepMessageBox(state.settings.messageSounds, 50, view.hostWindow(), message, QStringLiteral("Information"),
            platform::mb::Ok | platform::mb::IconInformation);
        return false;
    }
    ex.exerciseText = block.text;
    // Has to be handed over together with the text, because prepareExercise cleans it according to
    // this origin.
    textOrigin = block.origin;
    // A file that opens but yields no text for this block counts as finished.
    if (ex.exerciseText.isEmpty()) {
        beepMessageBox(state.settings.messageSounds, 50, view.hostWindow(),
            QStringLiteral("Textdatei ist zu Ende.\rDamit endet auch Ihre Textvorlage-Übung."),
            QStringLiteral("Information"), platform::mb::Ok | platform::mb::IconInformation);
        return false;
    }
    MessageText& message = messageText();
    message.append(QStringLiteral("Jetzt kommen die Zeilen "))
        .append(numberText(5 * n - 4))
        .append(QStringLiteral(" bis "))
        .append(numberText(5 * n))
        .append(QStringLiteral(" in der Textdatei: "))
        .append(QFileInfo(path).fileName())
        .append(QStringLiteral("!"));
    platform::discardKeyDowns();
    if (state.settings.messageSounds)
        platform::services().dialogs->beep(50);
    return announce();
}
