/*
 * Checks the hangman game from its rules up to its effect on the main window. Rig puts scripted
 * services, a temporary program directory and a recording window around a HangmanFeature; answers
 * to message boxes and input boxes are queued before the call that opens them. HangmanGame is
 * tested alone for the rules of a round, and the word file functions for scrambling, reading and
 * adding words. A word file with a single word fixes the hidden word without any control over the
 * random choice.
 */
#include "platform/Codepage.h"
#include "tests/support/ScriptedServices.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/RandomGenerator.h"
#include "trainer/core/TrainerState.h"
#include "trainer/extras/hangman/BuiltInWords.h"
#include "trainer/extras/hangman/HangmanFeature.h"
#include "trainer/extras/hangman/WordFile.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <map>

namespace {

// What the game did to the main window.
struct WindowRecord {
    std::vector<QByteArray> strip;
    std::map<int, QString> controls;
    std::vector<std::pair<int, QString>> controlLog;
    std::vector<std::pair<QString, int>> status;
    std::vector<int> jingles;

    // The callbacks capture this, so the record must outlive the view and must not be moved or
    // copied away from it.
    HangmanView view()
    {
        HangmanView v;
        v.drawRunningText = [this](const QByteArray& text) {
            strip.push_back(text);
            // The returned width is 10 per character. The longest word display, 30 letters with
            // their blanks, comes to 600 and stays within the area width of 1000.
            return int(text.size()) * 10;
        };
        v.areaWidth = [] { return 1000; };
        v.setControlText = [this](int id, const QString& text) {
            controls[id] = text;
            controlLog.emplace_back(id, text);
        };
        v.showStatus = [this](const QString& text, int field) { status.emplace_back(text, field); };
        v.playJingle = [this](int k) { jingles.push_back(k); };
        return v;
    }
};

// Members are built in the order they are declared, and game comes last because it is given state,
// random and the window's callbacks. It is also destroyed first, while those still exist.
struct Rig {
    platform::ScriptedServices services;
    QTemporaryDir dir;
    TrainerState state;
    RandomGenerator random;
    WindowRecord window;
    HangmanFeature game{state, random, window.view()};

    // The trailing slash is part of programDir, so that a file name can be appended directly to
    // it.
    Rig() { state.programDir = dir.path() + QLatin1Char('/'); }
    QString wordFile() const { return dir.filePath(QStringLiteral("galgen.dat")); }
    // A failed QVERIFY returns from this helper only, not from the test that called it. The file
    // is flushed and closed when f goes out of scope.
    void writeWordFile(const QByteArray& bytes) const
    {
        QFile f(wordFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray wordFileBytes() const
    {
        QFile f(wordFile());
        // The marker keeps a missing file apart from an empty one, which addingWords needs to
        // tell.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// Builds one line as it stands in the word file: the word is scrambled, the line end is not.
QByteArray line(const QByteArray& word)
{
    return scrambleText(word) + "\r\n";
}

} // namespace

class HangmanTest : public QObject {
    Q_OBJECT
private slots:
    void guessesOnTheWordHaus()
    {
        Rig rig;
        rig.writeWordFile(line("HAUS"));
        // Answers the box that opens at the end of the won round; No keeps a new round from
        // starting.
        rig.services.dialogs.answers = {platform::answer::No};
        rig.game.start();
        QVERIFY(rig.state.hangmanRunning);
        QCOMPARE(rig.game.game().hiddenWord(), QByteArray("HAUS"));
        QCOMPARE(rig.window.strip.back(), QByteArray("- - - - "));
        QCOMPARE(rig.window.controls[32], QStringLiteral("Erraten eines Wortes"));
        QCOMPARE(rig.window.controls[401], QStringLiteral("12"));
        QCOMPARE(rig.window.status.back(), std::make_pair(QStringLiteral(" >  Galgenraten <"), 3));

        // One key press and the state expected right after it. The rows depend on each other,
        // since each continues the round left by the one before.
        struct Step {
            char key;
            GuessResult result;
            const char* caption;
            const char* display;
            int missesLeft;
            int jingle;
        };
        // Starting from 12: the second H was already found and costs one (11), and x costs one
        // each time (10, 9). Blank, tab and backspace are ignored and leave caption, display and
        // counter as they are.
        const Step steps[] = {
            {'h', GuessResult::right, "RICHTIG GERATEN", "H - - - ", 12, 2},
            {'H', GuessResult::repeated, "Schon mal getippt", "H - - - ", 11, 3},
            {'x', GuessResult::wrong, "FALSCH GERATEN", "H - - - ", 10, 3},
            {'x', GuessResult::wrong, "FALSCH GERATEN", "H - - - ", 9, 3}, // a wrong letter again costs again
            {' ', GuessResult::ignored, "FALSCH GERATEN", "H - - - ", 9, 3},
            {'\t', GuessResult::ignored, "FALSCH GERATEN", "H - - - ", 9, 3},
            {'\b', GuessResult::ignored, "FALSCH GERATEN", "H - - - ", 9, 3},
            {'u', GuessResult::right, "RICHTIG GERATEN", "H - U - ", 9, 2},
            {'A', GuessResult::right, "RICHTIG GERATEN", "H A U - ", 9, 2},
            {'s', GuessResult::won, "STARTEN mit Leertaste", "H A U S ", 9, 2},
        };
        for (const Step& s : steps) {
            // Small and capital letters are used on purpose: the game shifts h, u and s before
            // comparing them with HAUS. The cast keeps character codes above 127 from turning
            // negative.
            QCOMPARE(rig.game.guess(static_cast<unsigned char>(s.key)), s.result);
            QCOMPARE(rig.window.controls[32], QString::fromUtf8(s.caption));
            QCOMPARE(rig.game.game().wordDisplay(), QByteArray(s.display));
            QCOMPARE(rig.window.controls[401], QString::number(s.missesLeft));
            QCOMPARE(rig.window.controls[402], QString::number(s.missesLeft));
            QCOMPARE(rig.window.jingles.back(), s.jingle);
        }
        // By now the box has been answered with No, so the round is closed and the caption is back
        // to the one for starting.
        QVERIFY(!rig.state.hangmanRunning);
        QCOMPARE(rig.window.strip.back(), QByteArray("H A U S "));
        QCOMPARE(rig.services.dialogs.boxes.size(), size_t(1));
        const auto& box = rig.services.dialogs.boxes[0];
        QCOMPARE(box.title, QStringLiteral("Gewonnen"));
        QCOMPARE(box.text,
            QStringLiteral("Herzlichen Glückwunsch !\rDu bist ein absoluter Gewinnertyp !!\r\rGleich nocheinmal ein "
                           "Wort raten ?"));
        QCOMPARE(box.style, platform::mb::YesNo | platform::mb::IconInformation);
        QCOMPARE(box.beepBefore, 10);
        QCOMPARE(rig.game.guess('q'), GuessResult::ignored); // the game is over
    }

    void twelveMissesLose()
    {
        Rig rig;
        rig.writeWordFile(line("HAUS"));
        // Yes is the answer to the box for the lost round and leads to a second one.
        rig.services.dialogs.answers = {platform::answer::Yes, platform::answer::No};
        rig.game.start();
        // Twelve different letters, none of them in HAUS. The loop uses eleven, taking the counter
        // from 11 down to 1, and the n is kept for the last miss.
        const QByteArray wrong = "bcdefgijklmn";
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(rig.game.guess(static_cast<unsigned char>(wrong[i])), GuessResult::wrong);
            QCOMPARE(rig.window.controls[401], QString::number(11 - i));
        }
        QVERIFY(rig.services.dialogs.boxes.empty());
        // One miss left: a right letter still counts.
        QCOMPARE(rig.game.guess('h'), GuessResult::right);
        // The box, its answer and the new round all happen inside this call, which still returns
        // the outcome of the old round.
        QCOMPARE(rig.game.guess(static_cast<unsigned char>(wrong[11])), GuessResult::lost);
        // The last miss showed 0 before the box; Yes then starts a new round at 12.
        const auto lastZero = std::find(rig.window.controlLog.begin(), rig.window.controlLog.end(),
            std::make_pair(401, QStringLiteral("0")));
        // The log is needed here: the new round has already replaced the 0 in controls by 12.
        QVERIFY(lastZero != rig.window.controlLog.end());
        // Searching from the 0 onwards proves the order: the caption for starting came after the
        // last miss was shown.
        QVERIFY(std::find(lastZero, rig.window.controlLog.end(),
                    std::make_pair(32, QStringLiteral("STARTEN mit Leertaste")))
            != rig.window.controlLog.end());
        QCOMPARE(rig.services.dialogs.boxes.size(), size_t(1));
        QCOMPARE(rig.services.dialogs.boxes[0].title, QStringLiteral("Verloren"));
        QCOMPARE(rig.services.dialogs.boxes[0].text,
            QStringLiteral("Pech gehabt ! Leider darfst Du nur 12 mal daneben tippen !!\rDas richtige Wort lautet "
                           ":\r\r\tHAUS\r\rNocheinmal ein Wort versuchen ?"));
        QCOMPARE(rig.services.dialogs.boxes[0].beepBefore, 10);

        // Yes started a new round straight away.
        QVERIFY(rig.state.hangmanRunning);
        QCOMPARE(rig.game.game().missesLeft(), 12);
        QCOMPARE(rig.window.controls[32], QStringLiteral("Erraten eines Wortes"));
        QCOMPARE(rig.window.strip.back(), QByteArray("- - - - "));

        // A menu ends the game.
        rig.game.end();
        QVERIFY(!rig.state.hangmanRunning);
        QCOMPARE(rig.window.strip.back(), QByteArray("Galgenraten wurde beendet."));
        QCOMPARE(rig.window.controls[32], QStringLiteral("STARTEN mit Leertaste"));
        QCOMPARE(rig.window.status.back(), std::make_pair(rig.state.methodText, 3));
    }

    void roundRules_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<int>("missesLeft");
        QTest::addColumn<bool>("won");
        QTest::newRow("small and capital letters are one guess") << QByteArray("haus") << QByteArray("hA") << QByteArray("H A - - ") << 12 << false;
        // ß has no capital letter and is kept as a question mark, in the word as well as in a
        // guess. That is why both keys find it and the display shows ?.
        QTest::newRow("sharp s found by typing ?") << QByteArray("ma\xDF") << QByteArray("?") << QByteArray("- - ? ") << 12 << false;
        QTest::newRow("sharp s found by typing it") << QByteArray("MA?") << QByteArray("\xDF") << QByteArray("- - ? ") << 12 << false;
        // ä and Ä shift to the same letter. The first key finds it, the second is a repeated guess
        // and costs one, leaving 11.
        QTest::newRow("umlaut small and capital") << QByteArray("K\xC4SE") << QByteArray("\xE4\xC4") << QByteArray("- \xC4 - - ") << 11 << false;
        QTest::newRow("one repeated letter is won with one key") << QByteArray("AAA") << QByteArray("a") << QByteArray("A A A ") << 12 << true;
        // An empty word still shows one place, and no key can fill it: a and b are both misses, 12
        // - 2 = 10.
        QTest::newRow("empty word shows one place") << QByteArray() << QByteArray("ab") << QByteArray("- ") << 10 << false;
        QTest::newRow("word cut to thirty") << QByteArray(40, 'A') << QByteArray() << QByteArray("- ").repeated(30) << 12 << false;
    }
    void roundRules()
    {
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, keys);
        QFETCH(QByteArray, display);
        QFETCH(int, missesLeft);
        QFETCH(bool, won);
        // Uses the rules alone, without window, files or boxes, so a row describes nothing but
        // word, keys and outcome.
        HangmanGame round;
        round.begin(word);
        for (char k : keys)
            round.guess(static_cast<unsigned char>(k));
        QCOMPARE(round.wordDisplay(), display);
        QCOMPARE(round.missesLeft(), missesLeft);
        QCOMPARE(round.won(), won);
    }

    // Scrambled words are stored between plain line ends. If a typeable character were scrambled
    // to CR, LF, 0 or the DOS end mark 1A, the word would be broken when the file is read.
    void scrambledBytesNeverEndALine()
    {
        for (int c = 32; c < 256; ++c) {
            const auto ch = static_cast<unsigned char>(c);
            if (isUntypeable(ch))
                continue;
            // Shifted first, since words are stored in capitals. The cast to unsigned char makes
            // the byte comparable whatever the sign of char.
            const unsigned char stored = static_cast<unsigned char>(scrambleText(QByteArray(1, char(shiftedCharacter(ch))))[0]);
            QVERIFY2(stored != 0 && stored != '\n' && stored != '\r' && stored != 0x1A, qPrintable(QString::number(c)));
        }
        QCOMPARE(unscrambleText(scrambleText("HAUS\xC4")), QByteArray("HAUS\xC4"));
    }

    void wordFileLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QByteArray>>("words");
        QTest::newRow("CR LF lines") << line("HAUS") + line("BAUM") << QList<QByteArray>{"HAUS", "BAUM"};
        // CR LF, LF alone and CR alone each end a line, and the last line counts even without an
        // end.
        QTest::newRow("LF, CR and no last line end")
            << scrambleText("EINS") + "\n" + scrambleText("ZWEI") + "\r" + scrambleText("DREI")
            << QList<QByteArray>{"EINS", "ZWEI", "DREI"};
        QTest::newRow("stored small letters are shifted") << line("haus") << QList<QByteArray>{"HAUS"};
        QTest::newRow("empty lines left out") << QByteArray("\r\n\r\n") + line("HAUS") + "\r\n" << QList<QByteArray>{"HAUS"};
        QTest::newRow("only empty lines") << QByteArray("\r\n\n\r") << QList<QByteArray>{};
        QTest::newRow("long line cut to thirty") << line(QByteArray(45, 'X')) << QList<QByteArray>{QByteArray(30, 'X')};
        // An unscrambled 1A ends the text, so BAUM after it is not read.
        QTest::newRow("DOS end mark ends the text") << line("HAUS") + "\x1A" + line("BAUM") << QList<QByteArray>{"HAUS"};
        // A line with one bad character is dropped as a whole, not shortened; the good line after
        // it is still read.
        QTest::newRow("line with a blank or an untypeable byte left out")
            << line("ZWEI WORTE") + line(QByteArray("A\x01")) + line("GUT") << QList<QByteArray>{"GUT"};
    }
    void wordFileLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QByteArray>, words);
        QCOMPARE(decodeWordLines(file), words);
    }

    void emptyOrMissingWordFileFallsBackOnBuiltInWords_data()
    {
        QTest::addColumn<QByteArray>("file"); // "<none>": no file
        QTest::newRow("no file") << QByteArray("<none>");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("only empty lines") << QByteArray("\r\n\r\n");
    }
    void emptyOrMissingWordFileFallsBackOnBuiltInWords()
    {
        QFETCH(QByteArray, file);
        Rig rig;
        if (file != "<none>")
            rig.writeWordFile(file);
        QSet<QByteArray> builtIn;
        for (int i = 0; i < builtInWordCount(); ++i)
            builtIn.insert(builtInWord(i));
        for (int minute = 0; minute < 5; ++minute) {
            // Moves the clock on before each start, so that the five games do not all begin at the
            // same clock reading. start() is called while the previous game is still running and
            // simply begins anew.
            rig.services.clock.advance(60'000 + 10);
            rig.game.start();
            QVERIFY(builtIn.contains(rig.game.game().hiddenWord()));
        }
        // Falling back on the built-in words happens without a message to the player.
        QVERIFY(rig.services.dialogs.boxes.empty());
    }

    void builtInWordsCanBeTyped()
    {
        QVERIFY(builtInWordCount() >= 200);
        QSet<QByteArray> seen;
        for (int i = 0; i < builtInWordCount(); ++i) {
            const QByteArray w = builtInWord(i);
            QVERIFY(!w.isEmpty() && w.size() <= 22);
            // Sends the word through the file format and back. It comes out unchanged only if it
            // is already in capitals, has no blank and no untypeable character, and is not cut.
            QVERIFY2(decodeWordLines(line(w)) == QList<QByteArray>{w}, w.constData()); // shifted and typeable
            // A repeated word would be drawn more often than the others, so each may occur once.
            QVERIFY2(!seen.contains(w), w.constData());
            seen.insert(w);
        }
        QVERIFY(seen.contains("K\xC4SE"));
    }

    // Covers two calls in a row: the first finds no file and creates it, the second fills it. The
    // second depends on the first, because a missing file would bring up the question again.
    void addingWords()
    {
        Rig rig;
        // No file: the question, Yes creates it empty and ends the command.
        rig.services.dialogs.answers = {platform::answer::Yes};
        rig.game.addWords();
        QCOMPARE(rig.services.dialogs.boxes.size(), size_t(1));
        QCOMPARE(rig.services.dialogs.boxes[0].text,
            QStringLiteral("Datei GALGEN.DAT nicht im aktuellen Verzeichnis gefunden. Dort neu anlegen ?"));
        QCOMPARE(rig.services.dialogs.boxes[0].title, QStringLiteral("Frage"));
        QCOMPARE(rig.services.dialogs.boxes[0].beepBefore, 40);
        QVERIFY(rig.services.dialogs.inputs.empty());
        QCOMPARE(rig.wordFileBytes(), QByteArray());

        // Second call: words are asked for.
        rig.services.dialogs.boxes.clear();
        rig.services.dialogs.beeps.clear();
        // Seven inputs in order: a good word, one with a blank, one with a character that can't be
        // stored, an empty one, two more good words, and nullopt for a cancelled box, which ends
        // the command.
        rig.services.dialogs.inputAnswers = {QStringLiteral("Haus"), QStringLiteral("zwei Worte"),
            QStringLiteral("€uro"), QString(), QStringLiteral("Käse"), QStringLiteral("Maus"), std::nullopt};
        // One answer for each box, in order: save HAUS, close two error messages, save KÄSE,
        // refuse MAUS. The empty input opens no box, hence five answers for seven inputs.
        rig.services.dialogs.answers = {platform::answer::Ok, platform::answer::Ok, platform::answer::Ok,
            platform::answer::Ok, platform::answer::Cancel};
        rig.game.addWords();

        const auto& inputs = rig.services.dialogs.inputs;
        QCOMPARE(inputs.size(), size_t(7));
        QCOMPARE(inputs[0].title, QStringLiteral("Neue Ratewörter"));
        QCOMPARE(inputs[0].prompt, QStringLiteral("Geben Sie ein neues Ratewort ein :"));
        QCOMPARE(inputs[0].maxLength, 28);
        // From the second word on the prompt is a different one, even when an input before it was
        // refused.
        QCOMPARE(inputs[1].prompt, QStringLiteral("Geben Sie ein weiters neues Ratewort ein :"));
        QCOMPARE(rig.services.dialogs.beeps.front(), 50);

        const auto& boxes = rig.services.dialogs.boxes;
        QCOMPARE(boxes.size(), size_t(5));
        // The question shows the word in the form in which it will be stored, already in capitals.
        QCOMPARE(boxes[0].text, QStringLiteral("HAUS"));
        QCOMPARE(boxes[0].title, QStringLiteral("Speichern ?"));
        QCOMPARE(boxes[0].style, platform::mb::OkCancel | platform::mb::IconQuestion);
        QCOMPARE(boxes[1].title, QStringLiteral("Fehler")); // blank
        QVERIFY(boxes[1].text.contains(QStringLiteral("Leerzeichen")));
        QCOMPARE(boxes[2].title, QStringLiteral("Fehler")); // the euro sign has no key
        QVERIFY(boxes[2].text.contains(QStringLiteral("€")));
        QCOMPARE(boxes[3].text, QStringLiteral("KÄSE"));
        QCOMPARE(boxes[4].text, QStringLiteral("MAUS")); // answered Cancel: not stored

        // Only the two confirmed words are in the file, each on its own line, and Ä takes the
        // single byte C4.
        QCOMPARE(rig.wordFileBytes(), line("HAUS") + line("K\xC4SE"));
        QCOMPARE(*readWordFile(rig.wordFile()), (QList<QByteArray>{"HAUS", "K\xC4SE"}));
    }

    void addingToAFileWithoutLastLineEnd()
    {
        Rig rig;
        rig.writeWordFile(scrambleText("BAUM"));
        rig.services.dialogs.inputAnswers = {QStringLiteral("Haus"), std::nullopt};
        rig.services.dialogs.answers = {platform::answer::Ok};
        rig.game.addWords();
        // A line end is added after BAUM first. Without it the two words would be read back as
        // one, BAUMHAUS.
        QCOMPARE(rig.wordFileBytes(), line("BAUM") + line("HAUS"));
    }

    void rulesText()
    {
        Rig rig;
        rig.game.showRules();
        QCOMPARE(rig.services.dialogs.boxes.size(), size_t(1));
        QCOMPARE(rig.services.dialogs.boxes[0].title, QStringLiteral("Spielanleitung"));
        QCOMPARE(rig.services.dialogs.boxes[0].beepBefore, 50);
        // Just the beginning and the end of the rules are compared; a change in the middle passes
        // unnoticed.
        QVERIFY(rig.services.dialogs.boxes[0].text.startsWith(QStringLiteral("\tGalgenraten\n\nZiel des Spieles")));
        QVERIFY(rig.services.dialogs.boxes[0].text.endsWith(
            QStringLiteral("gerechnet !\nDie richtig geratenen Buchstaben werden an der genauen Position im Wort "
                           "angezeigt.\n\n\t\tViel Spaß !")));
    }
};

QTEST_MAIN(HangmanTest)
#include "tst_hangman.moc"
