#pragma once
// The words the game falls back on when the word file gives none: common German nouns in
// shifted (upper-case) form, kept scrambled in the program like the lines of the word file.
#include <QByteArray>

int builtInWordCount();
// Word i (0 ... count - 1) unscrambled, Windows-1252; empty outside the range.
QByteArray builtInWord(int i);
