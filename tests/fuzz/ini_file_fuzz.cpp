// The INI reader and writer on arbitrary files, names and values. Input: section, key and value
// (each ended by a backslash and one more byte), then the file's bytes.
//
// Properties: a readable number reads as itself; the key list has no duplicates; a write either
// fails and leaves the file as it was, or makes the value read back while every other line of the
// file stays as it was; writing the same again changes nothing; a deleted key reads as missing
// and the delete only removes lines.
#include "platform/Codepage.h"
#include "platform/IniFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cstdint>
#include <optional>

using namespace platform;

namespace {

// No value can hold a line end, so this fallback is never a value read from the file.
const QByteArray missing = "\n";
constexpr int bigBuffer = 1 << 20;

// The file's lines as the reader sees them: no byte-order mark, no line ends, no empty line
// made of the final line end.
QList<QByteArray> linesOf(QByteArray all)
{
    if (all.startsWith("\xEF\xBB\xBF"))
        all.remove(0, 3);
    QList<QByteArray> lines = all.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

bool sameName(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size() && fromWin1252(a).compare(fromWin1252(b), Qt::CaseInsensitive) == 0;
}

// A value that is nothing but a decimal number in the 32-bit range, as that number.
std::optional<int32_t> plainNumber(const QByteArray& text)
{
    const char* first = text.constData();
    const char* last = first + text.size();
    if (first != last && *first == '+' && first + 1 != last && first[1] != '-')
        ++first;
    int32_t n = 0;
    const auto [end, error] = std::from_chars(first, last, n);
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    return n;
}

// Lines common to the start and the end of both lists; what is left between is the change.
struct Change {
    qsizetype prefix = 0;
    qsizetype suffix = 0;
};

Change changeBetween(const QList<QByteArray>& before, const QList<QByteArray>& after)
{
    Change c;
    while (c.prefix < before.size() && c.prefix < after.size() && before[c.prefix] == after[c.prefix])
        ++c.prefix;
    while (c.suffix < before.size() - c.prefix && c.suffix < after.size() - c.prefix
           && before[before.size() - 1 - c.suffix] == after[after.size() - 1 - c.suffix])
        ++c.suffix;
    return c;
}

bool isSubsequence(const QList<QByteArray>& part, const QList<QByteArray>& whole)
{
    qsizetype j = 0;
    for (const QByteArray& line : part) {
        while (j < whole.size() && whole[j] != line)
            ++j;
        if (j == whole.size())
            return false;
        ++j;
    }
    return true;
}

void checkReads(const QByteArray& section, const QByteArray& key, const QString& path)
{
    const QByteArray text = readIniString(section, key, missing, bigBuffer, path);
    const int32_t number = readIniInt(section, key, -7, path);
    if (text == missing)
        FUZZ_CHECK(number == -7);
    else if (const auto n = plainNumber(text))
        FUZZ_CHECK(number == *n);

    // The old buffers: at most bufferSize - 1 bytes, and a cut value is the start of the whole.
    const QByteArray cut = readIniString(section, key, missing, 5, path);
    FUZZ_CHECK(cut.size() <= 4 && text.startsWith(cut));

    const QList<QByteArray> keys = readIniKeys(section, path);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        FUZZ_CHECK(!keys[i].isEmpty());
        for (qsizetype j = 0; j < i; ++j)
            FUZZ_CHECK(!sameName(keys[i], keys[j]));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QByteArray section = QByteArray::fromStdString(input.ConsumeRandomLengthString(64));
    const QByteArray key = QByteArray::fromStdString(input.ConsumeRandomLengthString(64));
    const QByteArray value = QByteArray::fromStdString(input.ConsumeRandomLengthString(256));
    const QByteArray original = QByteArray::fromStdString(input.ConsumeRemainingBytesAsString());

    const QString path = fuzz::scratchPath("FINGRAFO.INI");
    fuzz::writeFile(path, original);
    checkReads(section, key, path);

    if (!writeIniString(section, key, value, path)) {
        FUZZ_CHECK(fuzz::readFile(path) == original);
    }
    else {
        const QByteArray written = fuzz::readFile(path);
        const QByteArray expected = value.trimmed().isEmpty() ? missing : value.trimmed();
        FUZZ_CHECK(readIniString(section, key, missing, bigBuffer, path) == expected);
        FUZZ_CHECK(written.startsWith("\xEF\xBB\xBF") == original.startsWith("\xEF\xBB\xBF"));

        // At most one old line changed, at most a blank, a header and the key line added, and
        // the changed part holds the key with the value.
        const QList<QByteArray> before = linesOf(original);
        const QList<QByteArray> after = linesOf(written);
        const Change c = changeBetween(before, after);
        FUZZ_CHECK(before.size() - c.prefix - c.suffix <= 1);
        FUZZ_CHECK(after.size() - c.prefix - c.suffix <= 3);
        bool keyLineFound = before == after;
        for (qsizetype i = c.prefix; i < after.size() - c.suffix; ++i) {
            const qsizetype eq = after[i].indexOf('=');
            keyLineFound = keyLineFound
                || (eq > 0 && sameName(after[i].left(eq).trimmed(), key.trimmed()) && after[i].mid(eq + 1) == value);
        }
        FUZZ_CHECK(keyLineFound);

        FUZZ_CHECK(writeIniString(section, key, value, path));
        FUZZ_CHECK(fuzz::readFile(path) == written);
        checkReads(section, key, path);
    }

    const QByteArray beforeDelete = fuzz::readFile(path);
    if (deleteIniKey(section, key, path)) {
        FUZZ_CHECK(readIniString(section, key, missing, bigBuffer, path) == missing);
        FUZZ_CHECK(isSubsequence(linesOf(fuzz::readFile(path)), linesOf(beforeDelete)));
        for (const QByteArray& k : readIniKeys(section, path))
            FUZZ_CHECK(!sameName(k, key.trimmed()));
    }
    else {
        FUZZ_CHECK(fuzz::readFile(path) == beforeDelete);
    }

    // Nothing but the INI file itself may stay in the folder.
    FUZZ_CHECK(fuzz::scratchEntries().size() <= 1);
    return 0;
}
