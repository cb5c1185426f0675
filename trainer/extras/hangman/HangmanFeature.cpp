/*
 * Runs a guessing game on top of three parts: round keeps the word and the misses, view shows the
 * result, and state.hangmanRunning tells whether guesses count. start() picks a word and sets the
 * flag; guess() handles one letter, and on a win or loss clears the flag and may call start()
 * again. end() breaks a round off from outside. addWords() works apart from any round and only
 * extends the word file that chooseWord() reads at each start.
 */
#include "trainer/extras/hangman/HangmanFeature.h"

#include "platform/Codepage.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/RandomGenerator.h"
#include "trainer/core/TrainerState.h"
#include "trainer/extras/hangman/BuiltInWords.h"
#include "trainer/extras/hangman/WordFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Shown whenever a round has stopped, whether won, lost or ended from outside.
const QString startCaption = QStringLiteral("STARTEN mit Leertaste");

} // namespace

// The state and the generator are kept as references, so both must outlive the game.
HangmanFeature::HangmanFeature(TrainerState& trainerState, RandomGenerator& generator, HangmanView windowView)
    : state(trainerState)
    , random(generator)
    , view(std::move(windowView))
{
}

// Adds the slash only where it is missing. An empty programDir gives the bare file name, which is
// looked up in the current directory.
QString HangmanFeature::wordFilePath() const
{
    QString dir = state.programDir;
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + QLatin1String(wordFileName);
}

QString HangmanFeature::rulesText()
{
    return QStringLiteral("\tGalgenraten\n\nZiel des Spieles ist es, ein Wort zu erraten.\nEs darf dabei höchstens 12 "
                          "mal falsch geraten werden. Auch doppelt geratene Buchstaben werden als Fehler gerechnet !\n")
        + QStringLiteral("Die richtig geratenen Buchstaben werden an der genauen Position im Wort angezeigt.\n\n\t\tViel "
                         "Spaß !");
}

int HangmanFeature::box(int beepCode, const QString& text, const QString& title, int style)
{
    return beepMessageBox(state.settings.messageSounds, beepCode, view.owner, text, title, style);
}

void HangmanFeature::setSpaceBar(const QString& caption)
{
    view.setControlText(32, caption);
}

void HangmanFeature::showMissesLeft()
{
    const QString misses = QString::number(round.missesLeft());
    view.setControlText(401, misses);
    view.setControlText(402, misses);
}

// The file is read anew for each round, so words just added can come up in the next one. Both
// draws rely on next(n) staying within 0 ... n - 1.
QByteArray HangmanFeature::chooseWord()
{
    random.seedFromTimeOfDay();
    // A missing, unreadable or wordless file falls back on the built-in words without a message.
    const auto fileWords = readWordFile(wordFilePath());
    if (fileWords && !fileWords->isEmpty())
        return fileWords->at(random.next(int(fileWords->size())));
    return builtInWord(random.next(builtInWordCount()));
}

// Also called by guess() for another round, so it must set up everything a round needs, including
// the flag that guess() has just cleared.
void HangmanFeature::start()
{
    state.exerciseRunning = false;
    state.hangmanRunning = true;
    setSpaceBar(QStringLiteral("Erraten eines Wortes"));
    round.begin(chooseWord());
    view.drawRunningText(round.wordDisplay());
    showMissesLeft();
    view.showStatus(QStringLiteral(" >  Galgenraten <"), 3);
}

// An ignored letter returns before anything is drawn or played. For the others the strip and the
// misses are refreshed first, so that they are up to date when the closing box of a won or lost
// round opens.
GuessResult HangmanFeature::guess(unsigned char c)
{
    if (!state.hangmanRunning)
        return GuessResult::ignored;
    const GuessOutcome outcome = round.guess(c);
    switch (outcome) {
    case GuessOutcome::ignored:
        return GuessResult::ignored;
    case GuessOutcome::repeated:
        view.playJingle(3);
        setSpaceBar(QStringLiteral("Schon mal getippt"));
        break;
    case GuessOutcome::right:
        view.playJingle(2);
        setSpaceBar(QStringLiteral("RICHTIG GERATEN"));
        break;
    case GuessOutcome::wrong:
        view.playJingle(3);
        setSpaceBar(QStringLiteral("FALSCH GERATEN"));
        break;
    }
    // A word too wide for the strip is at least shown as the strip's text.
    if (view.drawRunningText(round.wordDisplay()) > view.areaWidth())
        view.setControlText(400, platform::fromWin1252(round.wordDisplay()));
    showMissesLeft();

    GuessResult result = outcome == GuessOutcome::right ? GuessResult::right
        : outcome == GuessOutcome::repeated             ? GuessResult::repeated
                                                        : GuessResult::wrong;
    // The finished round is kept for the last drawing even when a new one starts.
    const QByteArray finishedDisplay = round.wordDisplay();
    // finishedDisplay is copied before this point because start() replaces the word inside round.
    if (round.won()) {
        result = GuessResult::won;
        view.drawRunningText(round.wordDisplay());
        // Cleared before the box opens, so a letter arriving meanwhile is ignored and not counted
        // against the finished round.
        state.hangmanRunning = false;
        setSpaceBar(startCaption);
        const int answer = box(10,
            QStringLiteral("Herzlichen Glückwunsch !\rDu bist ein absoluter Gewinnertyp !!\r\rGleich nocheinmal ein "
                           "Wort raten ?"),
            QStringLiteral("Gewonnen"), platform::mb::YesNo | platform::mb::IconInformation);
        if (answer == platform::answer::Yes)
            start();
    }
    else if (round.lost()) {
        result = GuessResult::lost;
        state.hangmanRunning = false;
        setSpaceBar(startCaption);
        // The hidden word goes into the text before the answer can start a new round, which would
        // replace it.
        const int answer = box(10,
            QStringLiteral("Pech gehabt ! Leider darfst Du nur 12 mal daneben tippen !!\rDas richtige Wort lautet "
                           ":\r\r\t")
                + platform::fromWin1252(round.hiddenWord()) + QStringLiteral("\r\rNocheinmal ein Wort versuchen ?"),
            QStringLiteral("Verloren"), platform::mb::YesNo | platform::mb::IconInformation);
        if (answer == platform::answer::Yes)
            start();
    }
    // Won or lost and no new round: the word stays in the strip until the next key.
    if (!state.hangmanRunning)
        view.drawRunningText(finishedDisplay);
    // The result describes the round just finished: after a win and Yes it is still won, although
    // hangmanRunning is true again for the new word.
    return result;
}

// Puts methodText back into status field 3, which start() had taken over. The round itself is not
// reset; with the flag cleared, guess() no longer reaches it. The flag is not tested here, so
// callers must do that.
void HangmanFeature::end()
{
    state.hangmanRunning = false;
    view.showStatus(state.methodText, 3);
    view.drawRunningText(QByteArrayLiteral("Galgenraten wurde beendet."));
    setSpaceBar(startCaption);
}

void HangmanFeature::showRules()
{
    box(50, rulesText(), QStringLiteral("Spielanleitung"), platform::mb::Ok | platform::mb::IconInformation);
}

// Goes through the obstacles first, a missing file and then a write-protected one, and returns
// from each. A newly made file therefore takes a second call before words can be entered.
void HangmanFeature::addWords()
{
    const QString path = wordFilePath();
    const QString shownPath = QDir::toNativeSeparators(path);
    if (!QFileInfo::exists(path)) {
        const int answer = box(40,
            QStringLiteral("Datei GALGEN.DAT nicht im aktuellen Verzeichnis gefunden. Dort neu anlegen ?"),
            QStringLiteral("Frage"), platform::mb::YesNo | platform::mb::IconQuestion);
        QString cause;
        // With No the right side of && is not evaluated, so no file is made and no error shown.
        if (answer == platform::answer::Yes && !createEmptyWordFile(path, &cause))
            box(20, QStringLiteral("Die Datei %1 kann nicht angelegt werden:\r%2").arg(shownPath, cause),
                QStringLiteral("Fehler"), platform::mb::Ok | platform::mb::IconStop);
        return;
    }
    if (!QFileInfo(path).isWritable()) {
        box(20, QStringLiteral("Die Datei %1 ist schreibgeschützt. Es können keine Wörter hinzugefügt werden.")
                    .arg(shownPath),
            QStringLiteral("Fehler"), platform::mb::Ok | platform::mb::IconStop);
        return;
    }

    auto& dialogs = *platform::services().dialogs;
    // The input dialog gets no sound setting, unlike box(), so the beep is made here and only when
    // sounds are on.
    if (state.settings.messageSounds)
        dialogs.beep(50);
    auto typed = dialogs.inputText(view.owner, QStringLiteral("Neue Ratewörter"),
        QStringLiteral("Geben Sie ein neues Ratewort ein :"), QString(), newWordRoom);
    // Ends when the input gives no value, or when writing fails. A refused word or a Cancel at the
    // save question only leads to the next input, and a text that shiftedWord() turns into nothing
    // is passed over without a message.
    while (typed) {
        if (const auto refusal = newWordRefusal(*typed)) {
            box(20, *refusal + QStringLiteral("\rDas Wort wird nicht gespeichert."), QStringLiteral("Fehler"),
                platform::mb::Ok | platform::mb::IconExclamation);
        }
        else if (const QByteArray word = shiftedWord(*typed); !word.isEmpty()) {
            // Shows the shifted word, not the typed text, so the learner confirms exactly what is
            // passed on for saving.
            const int answer = box(40, platform::fromWin1252(word), QStringLiteral("Speichern ?"),
                platform::mb::OkCancel | platform::mb::IconQuestion);
            QString cause;
            if (answer == platform::answer::Ok && !appendWordLine(path, word, &cause)) {
                // arg() with two values replaces both places in one pass, so a %2 within the path
                // would stay as it is. The file was writable at the start, but an append can still
                // fail, for instance on a full disk.
                box(20,
                    QStringLiteral("Die Datei %1 kann nicht geschrieben werden:\r%2\rDas Wort wurde nicht "
                                   "gespeichert.")
                        .arg(shownPath, cause),
                    QStringLiteral("Fehler"), platform::mb::Ok | platform::mb::IconStop);
                return;
            }
        }
        typed = dialogs.inputText(view.owner, QStringLiteral("Neue Ratewörter"),
            QStringLiteral("Geben Sie ein weiters neues Ratewort ein :"), QString(), newWordRoom);
    }
}
