// The word-file reader of the guessing game on arbitrary bytes. Input: the file's bytes.
//
// Properties: every word is 1 ... 30 characters of shifted, typeable characters with no line
// end or blank in it; the reader never finds more words than the file has lines; a word written
// back (scrambled, CR LF) reads as itself; the game takes every word and can be won with it.
#include "trainer/extras/hangman/HangmanGame.h"
#include "trainer/extras/hangman/WordFile.h"
#include "trainer/core/Helpers.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                                  \
    do {                                                                                                       \
        if (!(condition)) {                                                                                    \
            std::fprintf(stderr, "\nPROPERTY FAILED at %s:%d: %s\n", __FILE__, __LINE__, #condition);          \
            std::abort();                                                                                      \
        }                                                                                                      \
    } while (false)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> words = decodeWordLines(bytes);
    FUZZ_CHECK(words.size() <= bytes.count('\r') + bytes.count('\n') + 1);

    QByteArray rewritten;
    for (const QByteArray& word : words) {
        FUZZ_CHECK(!word.isEmpty() && word.size() <= hiddenWordRoom);
        FUZZ_CHECK(!word.contains('\r') && !word.contains('\n') && !word.contains('\0') && !word.contains(' '));
        for (char c : word) {
            const auto u = static_cast<unsigned char>(c);
            FUZZ_CHECK(shiftedCharacter(u) == u && !isUntypeable(u));
        }
        const QByteArray stored = scrambleText(word);
        FUZZ_CHECK(!stored.contains('\r') && !stored.contains('\n') && !stored.contains('\x1A'));
        rewritten += stored + "\r\n";

        // Typing each distinct letter of the word once wins the round without a miss.
        HangmanGame round;
        round.begin(word);
        bool typed[256] = {};
        for (char c : word) {
            const auto u = static_cast<unsigned char>(c);
            if (!typed[u])
                FUZZ_CHECK(round.guess(u) == GuessOutcome::right);
            typed[u] = true;
        }
        FUZZ_CHECK(round.won() && !round.lost() && round.missesLeft() == HangmanGame::allowedMisses);
    }
    FUZZ_CHECK(decodeWordLines(rewritten) == words);
    return 0;
}
