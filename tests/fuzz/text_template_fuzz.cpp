// The text-template reader on arbitrary files. Input: the file's bytes.
//
// Properties: block n is exactly lines 5 (n - 1) ... 5 n - 1 of the file without their line ends,
// each cut to the text room, joined and cut to the template room; past the end a block is empty.
#include "tests/fuzz/FuzzSupport.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/TextBuilders.h"

#include <algorithm>
#include <initializer_list>
#include <cstdint>

namespace {

// Lines end at LF; a CR right in front of it belongs to the line end.
QList<QByteArray> referenceLines(const QByteArray& all)
{
    QList<QByteArray> lines = all.split('\n');
    if (lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz::scratchPath("VORLAGE.TXT");
    fuzz::writeFile(path, bytes);
    const QList<QByteArray> lines = referenceLines(bytes);

    // The first blocks, the last ones and the first past the end; each read opens the file anew.
    const int last = int(lines.size() / TextBuilders::templateLinesPerBlock);
    for (const int n : { 0, 1, 2, last, last + 1, last + 2 }) {
        const TextBuilders::TemplateBlock block = TextBuilders::readTemplateBlock(path, n);
        FUZZ_CHECK(block.result == TextBuilders::TemplateRead::ok);
        QByteArray expected;
        const qsizetype first = qsizetype(TextBuilders::templateLinesPerBlock) * std::max(0, n - 1);
        for (qsizetype i = first; i < first + TextBuilders::templateLinesPerBlock && i < lines.size(); ++i)
            expected += lines[i].left(exerciseTextRoom);
        expected.truncate(TextBuilders::templateTextRoom);
        FUZZ_CHECK(block.text == expected);
    }
    FUZZ_CHECK(TextBuilders::readTemplateBlock(fuzz::scratchPath("fehlt.txt"), 1).result
               == TextBuilders::TemplateRead::cannotOpen);
    return 0;
}
