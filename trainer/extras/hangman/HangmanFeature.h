#pragma once
// The word-guessing game on the typing keyboard: starting a round, taking typed letters,
// the rules, adding words to the word file and ending the game when a menu opens. The window
// effects (running-text strip, control texts, status field, jingles) go through HangmanView,
// which the main window fills in; message boxes and the input dialog go through the platform.
#include "trainer/extras/hangman/HangmanGame.h"

#include <QByteArray>
#include <QString>
#include <climits>
#include <functional>

class QWidget;
class RandomGenerator;
struct TrainerState;

struct HangmanView {
    // Draws a text into the running-text strip (control 400) and returns the width it took.
    std::function<int(const QByteArray&)> drawRunningText = [](const QByteArray&) { return 0; };
    // Width of the strip's drawing area.
    std::function<int()> areaWidth = [] { return INT_MAX; };
    // Main-window controls: 32 space bar caption, 400 strip text, 401 and 402 misses left.
    std::function<void(int id, const QString& text)> setControlText = [](int, const QString&) {};
    std::function<void(const QString& text, int field)> showStatus = [](const QString&, int) {};
    // Jingle 2 right guess, 3 wrong or repeated guess.
    std::function<void(int k)> playJingle = [](int) {};
    QWidget* owner = nullptr;
};

enum class GuessResult { ignored, right, repeated, wrong, won, lost };

class HangmanFeature {
public:
    HangmanFeature(TrainerState& state, RandomGenerator& random, HangmanView view);

    // Command 535 (and Yes in the win and loss boxes).
    void start();
    // Command 538.
    void showRules();
    // Command 539.
    void addWords();
    // A typed character while no exercise runs and hangmanRunning is set.
    GuessResult guess(unsigned char c);
    // A menu was selected while the game runs.
    void end();

    const HangmanGame& game() const { return round; }
    // "galgen.dat" in the program directory.
    QString wordFilePath() const;

    static QString rulesText();

private:
    QByteArray chooseWord();
    void showMissesLeft();
    void setSpaceBar(const QString& caption);
    int box(int beepCode, const QString& text, const QString& title, int style);

    TrainerState& state;
    RandomGenerator& random;
    HangmanView view;
    HangmanGame round;
};
