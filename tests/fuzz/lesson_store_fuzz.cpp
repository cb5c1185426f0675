// Storing a user-made lesson into arbitrary lesson files. Input: the two practice texts (each
// ended by a backslash and one more byte), then the file's bytes; the lesson number comes from
// the input's last byte.
//
// Properties: a store that is refused or fails leaves the file byte for byte as it was; no
// temporary file stays behind; a stored lesson reads back as its texts on one line each, under
// its own header, the lessons in front of it read as before, and storing it again changes
// nothing.
#include "tests/support/ScriptedServices.h"
#include "tests/fuzz/FuzzSupport.h"
#include "trainer/core/LessonFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

namespace {

QByteArray asOneLine(const QByteArray& text)
{
    QByteArray line = text.left(lessonLineRoom);
    return line.replace('\r', ' ').replace('\n', ' ');
}

bool sameRecord(const std::optional<LessonRecord>& a, const std::optional<LessonRecord>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a
        || (a->headerLine == b->headerLine && a->descriptionLines == b->descriptionLines
            && a->firstText == b->firstText && a->secondText == b->secondText);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A failure would be shown in a message box; the scripted one records it instead.
    static platform::ScriptedServices scripted;
    scripted.dialogs.boxes.clear();

    FuzzedDataProvider input(data, size);
    const int n = input.ConsumeIntegralInRange<int>(fixedLessonCount - 1, fixedLessonCount + 4);
    const QByteArray firstText = QByteArray::fromStdString(input.ConsumeRandomLengthString(4096));
    const QByteArray secondText = QByteArray::fromStdString(input.ConsumeRandomLengthString(4096));
    const QByteArray original = QByteArray::fromStdString(input.ConsumeRemainingBytesAsString());

    const QString path = fuzz::scratchPath("FINGRAFO.DAT");
    fuzz::writeFile(path, original);
    const StoreResult result = storeOwnLesson(path, n, firstText, secondText);
    FUZZ_CHECK(!fuzz::exists(fuzz::scratchPath(lessonTempFileName)));
    FUZZ_CHECK(fuzz::scratchEntries().size() == 1);
    // Nothing here can fail to read or write: a failure would be a fault of the store itself.
    FUZZ_CHECK(result != StoreResult::failed && scripted.dialogs.boxes.empty());
    FUZZ_CHECK((result == StoreResult::fixedLesson) == (n <= fixedLessonCount));
    if (result != StoreResult::stored) {
        FUZZ_CHECK(fuzz::readFile(path) == original);
        return 0;
    }

    const QByteArray stored = fuzz::readFile(path);
    FUZZ_CHECK(stored.endsWith("!!! Datei nicht selbst ver\xe4ndern !!!  \r\n\r\n"));
    const QString originalPath = fuzz::scratchPath("original");
    fuzz::writeFile(originalPath, original);
    for (int k = 1; k < n; ++k)
        FUZZ_CHECK(sameRecord(readLessonRecord(path, k), readLessonRecord(originalPath, k)));
    std::remove(qPrintable(originalPath));
    if (firstText.isEmpty())
        return 0;

    const auto record = readLessonRecord(path, n);
    FUZZ_CHECK(record && record->headerLine == "#LEKTION " + QByteArray::number(n));
    FUZZ_CHECK(record->firstText == asOneLine(firstText) && record->secondText == asOneLine(secondText));

    FUZZ_CHECK(storeOwnLesson(path, n, firstText, secondText) == StoreResult::stored);
    FUZZ_CHECK(fuzz::readFile(path) == stored);
    return 0;
}
