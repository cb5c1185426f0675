#pragma once
// The word file of the guessing game, "galgen.dat": one word a line in shifted form, every
// byte moved by a fixed offset so the words are not readable at a glance. Reads, decodes and
// appends; choosing a word and playing are HangmanGame's and HangmanFeature's.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

inline constexpr char wordFileName[] = "galgen.dat";
// Longest hidden word; longer lines of the file are cut to it.
inline constexpr int hiddenWordRoom = 30;
// Longest word the learner may add.
inline constexpr int newWordRoom = 28;

// The offset of every stored byte. Chosen so that no character a learner can type (and the
// blank) turns into NUL, LF, CR or the DOS end-of-file mark 0x1A: a scrambled word never
// splits or ends its line.
inline constexpr unsigned char scrambleKey = 107;

QByteArray scrambleText(QByteArray text);
QByteArray unscrambleText(QByteArray text);

// The words of a file's bytes: lines split at CR LF, LF or CR (a DOS end-of-file mark ends the
// text), unscrambled, put into shifted form and cut to hiddenWordRoom. Lines that are empty or
// hold a character no key gives (a damaged line would make a game that cannot be won) are left out.
QList<QByteArray> decodeWordLines(const QByteArray& fileBytes);

// Nothing when the file cannot be opened or read; an empty list when it holds no usable word.
std::optional<QList<QByteArray>> readWordFile(const QString& path);

// Why a word typed by the learner cannot be stored (a German text), or nothing when it can.
// The word is given as typed; it is checked after shifting.
std::optional<QString> newWordRefusal(const QString& typed);
// The typed word in shifted form, as Windows-1252 bytes (call after newWordRefusal said yes).
QByteArray shiftedWord(const QString& typed);

// Appends one scrambled line (CR LF) by writing the whole file anew beside it and renaming it
// over the old one, so a failure leaves the old file whole. errorText gets the German cause.
bool appendWordLine(const QString& path, const QByteArray& shiftedWordBytes, QString* errorText);
// Creates an empty word file; false (with the cause) when that fails.
bool createEmptyWordFile(const QString& path, QString* errorText);
