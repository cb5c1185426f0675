#pragma once
// Pure text routines of the exercise generation: the clean-up of a text, the word picker of the
// lesson parts, the finger-drill text and the reading of a text-template block. No widgets.
#include "trainer/core/TextFileDecoding.h"
#include "trainer/core/TrainerState.h"

#include <QByteArray>
#include <QString>
#include <optional>

class RandomGenerator;

namespace TextBuilders {

inline constexpr int wordRoom = 100;
inline constexpr int templateLinesPerBlock = 5;
inline constexpr int templateTextRoom = 1999;

using TextFileDecoding::TextOrigin;

// Turns DOS umlauts into their ANSI bytes, everything untypeable into blanks, shrinks runs of
// more than three blanks to three and drops the last character (the blank made of the end).
// Text converted from Unicode is Windows-1252 already and skips the DOS step.
QByteArray cleanText(const QByteArray& text, TextOrigin origin = TextOrigin::legacy);

// The word around position p: p >= 10000 addresses secondText at p - 10000, else firstText.
// Normally begins with the blank in front of it; at most 100 characters.
QByteArray pickWord(const QByteArray& firstText, const QByteArray& secondText, int p);
// Appends a picked word, putting a blank in front of it when it has none of its own.
void appendWord(QByteArray& scratch, const QByteArray& word);

// Random keys of the chosen fingers, a blank after every `spacing` characters.
QByteArray fingerDrillText(const FingerDrillSettings& drill, RandomGenerator& random);
bool anyFingerChosen(const FingerDrillSettings& drill);

enum class TemplateRead { ok, cannotOpen };
struct TemplateBlock {
    TemplateRead result = TemplateRead::ok;
    QByteArray text; // empty when the file has no more lines
    TextOrigin origin = TextOrigin::legacy;
};
// Block n (1-based): five lines after skipping 5 (n - 1), joined without separator; UTF-8
// comes back as Windows-1252.
TemplateBlock readTemplateBlock(const QString& path, int n);

} // namespace TextBuilders
