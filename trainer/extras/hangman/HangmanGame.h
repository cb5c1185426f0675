#pragma once
// One round of the word-guessing game: the hidden word, the display of found letters and the
// misses left. Pure rules; the messages, sounds and window texts are HangmanFeature's.
#include <QByteArray>

enum class GuessOutcome {
    ignored,  // blank, Tab, Backspace and other keys that are no letter
    right,    // a new letter of the word
    repeated, // a letter already shown: costs a miss
    wrong,    // not in the word: costs a miss, also when typed before
};

class HangmanGame {
public:
    static constexpr int allowedMisses = 12;

    // Starts a round; the word is put into shifted form and cut to 30 characters.
    void begin(const QByteArray& word);
    GuessOutcome guess(unsigned char key);

    bool won() const { return !display.contains('-'); }
    bool lost() const { return !won() && misses == 0; }

    // Windows-1252, shifted form.
    const QByteArray& hiddenWord() const { return word; }
    // Two characters per letter: the letter once found, else "-", each followed by a blank.
    const QByteArray& wordDisplay() const { return display; }
    int missesLeft() const { return misses; }

private:
    QByteArray word;
    QByteArray display = "- ";
    int misses = allowedMisses;
};
