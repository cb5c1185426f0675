#pragma once
// Note files (".mus"): text, two lines per note (the note value, then the length value), and
// the recording of notes played on the keyboard in the same form. Reading, writing and the
// messages of both; the studio plays, shows and asks.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// Longest line the reader looks at; the rest of a longer line is cut off.
inline constexpr int noteLineRoom = 255;

// One note as read: a value that did not convert is 0 and flagged, so the studio can ask
// whether to go on with 0 (as the player did) or stop.
struct NoteEntry {
    int note = 0;
    int length = 0;
    bool noteOk = true;
    bool lengthOk = true;
    int noteLine = 0; // 1-based; the length stands on noteLine + 1

    bool operator==(const NoteEntry&) const = default;
};

// The number on one line: leading blanks, a sign, decimal digits or "$" and hexadecimal
// digits, nothing after it, within -32768 ... 32767 ($0 ... $FFFF wraps as 16 bits).
std::optional<int> parseNoteNumber(QByteArrayView line);

// Lines ending in CR LF, LF or CR; a last line without an end counts; each cut to noteLineRoom.
QList<QByteArray> noteFileLines(const QByteArray& bytes);

// Every note of a file's bytes. An odd last line gives a note whose length is missing (flagged
// as not converted, like an empty line).
QList<NoteEntry> parseNoteFile(const QByteArray& bytes);

// The file's notes; nothing when it cannot be opened or read.
std::optional<QList<NoteEntry>> readNoteFile(const QString& path);

// The text of notes as the recorder writes it: decimal values, CR LF after every line.
QByteArray noteFileText(const QList<NoteEntry>& notes);

// The questions after a failure, for the box titled "Fehler" with Yes/No; name as shown in the
// studio. lineNumber is the line of the value that did not convert.
QString noteOpenErrorText(const QString& name);
QString noteConversionErrorText(int lineNumber, const QString& name);
QString lengthConversionErrorText(int lineNumber, const QString& name);

// The length recorded for a key held heldMs: 1800 div heldMs, at least 1 (a hold of more than
// 1.8 seconds is a whole note, never a length the driver refuses), 64 for no time at all.
int recordedLength(uint32_t heldMs);

// Why a recording name is refused (a German text), or nothing. Names are bare file names in
// the program directory: no path separators, no leading ".", not empty.
std::optional<QString> recordingNameRefusal(const QString& name);
// programDir + name + ".mus".
QString recordingFilePath(const QString& programDir, const QString& name);

// A recording in progress: the file stays open from start to stop and every note is flushed
// at once, so closing the studio (or a crash) keeps what was played.
class NoteRecorder {
public:
    // Creates or empties the file. False with the cause when it cannot be created.
    bool start(const QString& path, QString* errorText);
    bool record(int note, uint32_t heldMs, QString* errorText);
    void stop();
    bool isRecording() const { return file.isOpen(); }
    QString path() const { return file.fileName(); }

private:
    QFile file;
};
