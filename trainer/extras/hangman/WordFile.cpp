/*
 * Turns the bytes of the word file into playable words and adds new ones. Reading unscrambles a
 * line first and shifts it second; storing runs the other way, through newWordRefusal, shiftedWord
 * and then appendWordLine, which scrambles. isGuessable decides in both directions which
 * characters are allowed.
 */
#include "trainer/extras/hangman/WordFile.h"

#include "platform/Codepage.h"
#include "trainer/core/Helpers.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Characters a key of the German keyboard gives in shifted form, the blank excluded.
bool isGuessable(unsigned char c)
{
    // Only characters that shifting leaves alone pass, because HangmanGame compares key and word
    // in shifted form.
    return c != ' ' && !isUntypeable(c) && shiftedCharacter(c) == c;
}

QByteArray shifted(QByteArray word)
{
    for (char& c : word)
        c = char(shiftedCharacter(static_cast<unsigned char>(c)));
    return word;
}

} // namespace

QByteArray scrambleText(QByteArray text)
{
    // The sum wraps at 256 and unscrambling wraps back: 220 + 107 = 327 is stored as 71, and 71 -
    // 107 = -36 is read as 220.
    for (char& c : text)
        c = char(static_cast<unsigned char>(c) + scrambleKey);
    return text;
}

QByteArray unscrambleText(QByteArray text)
{
    for (char& c : text)
        c = char(static_cast<unsigned char>(c) - scrambleKey);
    return text;
}

QList<QByteArray> decodeWordLines(const QByteArray& fileBytes)
{
    QList<QByteArray> words;
    QByteArray line;
    auto finishLine = [&] {
        QByteArray word = shifted(unscrambleText(line)).left(hiddenWordRoom);
        line.clear();
        if (word.isEmpty())
            return;
        for (char c : word)
            if (!isGuessable(static_cast<unsigned char>(c)))
                return;
        words.append(word);
    };
    for (char c : fileBytes) {
        if (c == '\x1A')
            break;
        // CR LF calls finishLine twice; the second call finds an empty line and adds nothing.
        if (c == '\r' || c == '\n')
            finishLine();
        else if (line.size() < 2000) // the old line buffer; the rest of a longer line is dropped
            line.append(c);
    }
    // A last line without a line ending still counts.
    finishLine();
    return words;
}

std::optional<QList<QByteArray>> readWordFile(const QString& path)
{
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return decodeWordLines(*bytes);
}

std::optional<QString> newWordRefusal(const QString& typed)
{
    if (typed.size() > newWordRoom)
        return QStringLiteral("Ein Ratewort darf höchstens %1 Zeichen lang sein.").arg(newWordRoom);
    for (QChar ch : typed) {
        if (ch.isSpace())
            return QStringLiteral("Ein Ratewort darf keine Leerzeichen enthalten.");
        const int byte = platform::unicodeToWin1252(ch.unicode());
        // A negative result has to be refused before the cast, which would turn it into an
        // ordinary byte.
        if (byte < 0 || !isGuessable(shiftedCharacter(static_cast<unsigned char>(byte))))
            return QStringLiteral("Das Zeichen \"%1\" läßt sich auf der Tastatur nicht tippen.").arg(ch);
    }
    return std::nullopt;
}

QByteArray shiftedWord(const QString& typed)
{
    return shifted(platform::toWin1252(typed));
}

bool appendWordLine(const QString& path, const QByteArray& shiftedWordBytes, QString* errorText)
{
    QByteArray contents;
    {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly)) {
            if (errorText)
                *errorText = old.errorString();
            return false;
        }
        contents = old.readAll();
        // readAll returns what it got even after an error; writing that back would lose the
        // remaining words.
        if (old.error() != QFileDevice::NoError) {
            if (errorText)
                *errorText = old.errorString();
            return false;
        }
    }
    // Without this ending the new word would run on into an unfinished last line.
    if (!contents.isEmpty() && !contents.endsWith('\n') && !contents.endsWith('\r'))
        contents.append("\r\n");
    contents.append(scrambleText(shiftedWordBytes)).append("\r\n");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

bool createEmptyWordFile(const QString& path, QString* errorText)
{
    QSaveFile file(path);
    // Committing with nothing written leaves an empty file and replaces one already there, so call
    // this only when the word file is missing.
    if (!file.open(QIODevice::WriteOnly) || !file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}
