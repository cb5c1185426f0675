/*
 * Converts note files between bytes and a list of entries, and keeps a file open while played
 * notes are recorded. Reading goes bytes, lines, pairs of lines, numbers; a value that does not
 * convert only flags its own entry, so one bad line does not end the reading. Recording builds its
 * text with noteFileText, the form the reader splits again. The recorder's one piece of state is
 * its QFile: open means recording, so start, record and stop need no flag beside it.
 */
#include "trainer/extras/studio/NoteFile.h"

#include "trainer/core/Helpers.h"

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<int> parseNoteNumber(QByteArrayView line)
{
    qsizetype i = 0;
    while (i < line.size() && line[i] == ' ')
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-'))
        negative = line[i++] == '-';
    const bool hex = i < line.size() && line[i] == '$';
    if (hex)
        ++i;
    // Catches an empty line, blanks alone, and a lone sign or "$". Without it the digit loop would
    // run zero times and report a valid 0.
    if (i == line.size())
        return std::nullopt;
    int64_t value = 0;
    for (; i < line.size(); ++i) {
        const int digit = hex ? hexDigit(line[i]) : (line[i] >= '0' && line[i] <= '9' ? line[i] - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + digit;
        // Checked after every digit, so a long row of digits ends here before it can overflow 64
        // bits. The decimal bound is 32768 because the sign is not applied yet: "-32768" has to
        // pass, while "32768" passes here and fails the range check below.
        if (value > (hex ? 0xFFFF : 32768))
            return std::nullopt;
    }
    // The wrap comes before the sign: "$FFFF" is 65535, becomes -1, and "-$FFFF" therefore gives
    // 1. "-$8000" turns -32768 into 32768 and is refused below.
    if (hex)
        value = int16_t(uint16_t(value));
    if (negative)
        value = -value;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return int(value);
}

QList<QByteArray> noteFileLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.append(bytes.mid(start, qMin<qsizetype>(i - start, noteLineRoom)));
        // CR LF counts as one line end. Taken as two it would add an empty line after each value
        // and put every later note and length out of step.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.mid(start, qMin<qsizetype>(bytes.size() - start, noteLineRoom)));
    return lines;
}

QList<NoteEntry> parseNoteFile(const QByteArray& bytes)
{
    const QList<QByteArray> lines = noteFileLines(bytes);
    QList<NoteEntry> notes;
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        NoteEntry entry;
        entry.noteLine = int(i + 1);
        const auto note = parseNoteNumber(lines[i]);
        const auto length = i + 1 < lines.size() ? parseNoteNumber(lines[i + 1]) : std::nullopt;
        entry.noteOk = note.has_value();
        entry.note = note.value_or(0);
        entry.lengthOk = length.has_value();
        entry.length = length.value_or(0);
        notes.append(entry);
    }
    return notes;
}

std::optional<QList<NoteEntry>> readNoteFile(const QString& path)
{
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return parseNoteFile(*bytes);
}

QByteArray noteFileText(const QList<NoteEntry>& notes)
{
    QByteArray text;
    for (const NoteEntry& n : notes)
        text.append(QByteArray::number(n.note)).append("\r\n").append(QByteArray::number(n.length)).append("\r\n");
    return text;
}

QString noteOpenErrorText(const QString& name)
{
    return QStringLiteral("Fehler beim Öffnen der Datei ") + name + QStringLiteral(".\rWollen Sie abbrechen ?");
}

QString noteConversionErrorText(int lineNumber, const QString& name)
{
    // The number is filled in before the name is appended, so a "%1" inside a file name stays as
    // it is.
    return QStringLiteral("Fehler bei der Noten-Umwandlung in der %1. Zeile  in der Datei ").arg(lineNumber) + name
        + QStringLiteral(".\rWollen Sie abbrechen ?");
}

QString lengthConversionErrorText(int lineNumber, const QString& name)
{
    return QStringLiteral("Fehler bei der Notenlängen-Umwandlung in der %1. Zeile in der Datei ").arg(lineNumber)
        + name + QStringLiteral(".\rWollen Sie abbrechen ?");
}

int recordedLength(uint32_t heldMs)
{
    // Zero has to be handled before the division. Otherwise the division is whole-numbered: 450 ms
    // gives 4, 1000 ms gives 1, and 2000 ms gives 0, which is raised to 1.
    if (heldMs == 0)
        return 64;
    return int(qMax<uint32_t>(1, 1800 / heldMs));
}

std::optional<QString> recordingNameRefusal(const QString& name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("Bitte geben Sie einen Namen für die Musikdatei ein !");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("Der Name der Musikdatei darf kein \"/\" und kein \"\\\" enthalten !");
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("Der Name der Musikdatei darf nicht mit einem Punkt beginnen !");
    for (QChar ch : name)
        if (ch.unicode() < 32 || ch == QChar(127))
            return QStringLiteral("Der Name der Musikdatei enthält ein Steuerzeichen !");
    return std::nullopt;
}

QString recordingFilePath(const QString& programDir, const QString& name)
{
    QString dir = programDir;
    // An empty directory gets no slash, which leaves a relative path instead of one at the root.
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + name + QStringLiteral(".mus");
}

bool NoteRecorder::start(const QString& path, QString* errorText)
{
    // A QFile must be closed before it gets another name, so a running recording ends here, even
    // if the new file then fails to open.
    stop();
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

bool NoteRecorder::record(int note, uint32_t heldMs, QString* errorText)
{
    // Without a running recording the result is false and errorText stays untouched, so a caller
    // cannot count on a text after every failure. A failed write does not close the file;
    // isRecording stays true until stop.
    if (!file.isOpen())
        return false;
    const QByteArray lines = noteFileText({NoteEntry{note, recordedLength(heldMs)}});
    if (file.write(lines) != lines.size() || !file.flush()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

void NoteRecorder::stop()
{
    if (file.isOpen())
        file.close();
}
