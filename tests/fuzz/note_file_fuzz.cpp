// The note-file reader on arbitrary bytes. Input: the file's bytes.
//
// Properties: the reader gives one note per two lines (rounded up) and numbers the lines as the
// file has them; a value that did not convert reads as 0; the notes that read without an error
// are written back in the recorder's form and read again to the same notes.
#include "trainer/extras/studio/NoteFile.h"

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
    const QList<QByteArray> lines = noteFileLines(bytes);
    const QList<NoteEntry> notes = parseNoteFile(bytes);
    FUZZ_CHECK(notes.size() == (lines.size() + 1) / 2);

    QList<NoteEntry> good;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const NoteEntry& n = notes[i];
        FUZZ_CHECK(n.noteLine == 2 * i + 1);
        FUZZ_CHECK(n.noteOk || n.note == 0);
        FUZZ_CHECK(n.lengthOk || n.length == 0);
        FUZZ_CHECK(n.note >= -32768 && n.note <= 32767 && n.length >= -32768 && n.length <= 32767);
        if (n.noteOk && n.lengthOk) {
            NoteEntry copy = n;
            copy.noteLine = int(2 * good.size() + 1);
            good.append(copy);
        }
    }
    for (const QByteArray& line : lines)
        FUZZ_CHECK(line.size() <= noteLineRoom && !line.contains('\r') && !line.contains('\n'));

    const QByteArray written = noteFileText(good);
    FUZZ_CHECK(parseNoteFile(written) == good);
    return 0;
}
