/*
 * Plays one round: begin stores the word in shifted form beside a row of dashes, and guess shifts
 * each key the same way before comparing, so both sides match in one form.
 */
#include "trainer/extras/hangman/HangmanGame.h"

#include "trainer/core/Helpers.h"
#include "trainer/extras/hangman/WordFile.h"

void HangmanGame::begin(const QByteArray& newWord)
{
    word = newWord.left(hiddenWordRoom);
    for (char& c : word)
        c = char(shiftedCharacter(static_cast<unsigned char>(c)));
    // An empty word still shows one place, so the round can be seen (and only lost).
    display = QByteArray("- ").repeated(qMax<qsizetype>(word.size(), 1));
    misses = allowedMisses;
}

GuessOutcome HangmanGame::guess(unsigned char key)
{
    if (key <= ' ' || key == 127 || won() || misses == 0)
        return GuessOutcome::ignored;
    key = shiftedCharacter(key);
    if (display.contains(char(key))) {
        --misses;
        return GuessOutcome::repeated;
    }
    bool found = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (static_cast<unsigned char>(word[i]) == key) {
            // Letter i has its place at byte 2 * i, so a hit at index 2 uncovers byte 4; the loop
            // runs on to uncover repeats of the letter too.
            display[2 * i] = char(key);
            found = true;
        }
    }
    if (found)
        return GuessOutcome::right;
    --misses;
    return GuessOutcome::wrong;
}
