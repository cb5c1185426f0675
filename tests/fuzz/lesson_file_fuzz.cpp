// The lesson-file readers on arbitrary files. Input: the file's bytes.
//
// Properties: every lesson reads exactly as its seven lines of the file, split at CR LF, a bare
// CR or a bare LF and cut to the line room; a lesson exists only where its first line is a
// header; the two readers agree on the practice texts; the description texts keep their room.
#include "tests/fuzz/FuzzSupport.h"
#include "trainer/core/LessonFile.h"

#include <algorithm>
#include <initializer_list>
#include <cstdint>

namespace {

QList<QByteArray> referenceLines(const QByteArray& all)
{
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const char c = all[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < all.size() && all[i + 1] == '\n')
                ++i;
            lines.append(line);
            line.clear();
        }
        else if (line.size() < lessonLineRoom) {
            line.append(c);
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz::scratchPath("FINGRAFO.DAT");
    fuzz::writeFile(path, bytes);
    const QList<QByteArray> lines = referenceLines(bytes);
    auto line = [&](qsizetype i) { return i < lines.size() ? lines[i] : QByteArray(); };

    FUZZ_CHECK(!readLessonRecord(path, 0) && !readLessonRecord(path, -1));
    FUZZ_CHECK(readLessonTexts(path, 0).firstText.isEmpty() && readLessonTexts(path, 0).secondText.isEmpty());

    // The first lessons, the last ones and the first past the end; each read opens the file anew.
    const int last = int(lines.size() / 7);
    for (const int n : { 1, 2, 3, last, last + 1, last + 2 }) {
        if (n < 1)
            continue;
        const qsizetype first = qsizetype(7) * (n - 1);
        const auto record = readLessonRecord(path, n);
        const LessonTexts texts = readLessonTexts(path, n);
        FUZZ_CHECK(texts.firstText == line(first + 5) && texts.secondText == line(first + 6));
        FUZZ_CHECK(record.has_value() == line(first).startsWith('#'));
        if (!record)
            continue;
        FUZZ_CHECK(record->headerLine == line(first));
        for (int i = 0; i < 4; ++i)
            FUZZ_CHECK(record->descriptionLines[i] == line(first + 1 + i));
        FUZZ_CHECK(record->firstText == texts.firstText && record->secondText == texts.secondText);

        FUZZ_CHECK(keyIntroductionText(*record).size() <= 300);
        FUZZ_CHECK(keyConsolidationText(*record).size() <= 300);
        const auto [left, right] = editorSummaryTexts(*record);
        FUZZ_CHECK(left.size() <= 1000 && right.size() <= 1000);
    }
    return 0;
}
