// The clean-up of practice texts and the code-page conversions. Input: any bytes, taken as a
// text in Windows-1252 / code page 850 and, for the Unicode side, as UTF-8.
//
// Properties: a cleaned text holds only typeable characters and no run of more than three
// blanks, and a text that was clean already comes back unchanged; Windows-1252 bytes survive
// the way through Unicode unchanged; every character Windows-1252 has comes back as itself and
// the rest as '?'; the DOS conversion keeps ASCII and the length.
#include "platform/Codepage.h"
#include "tests/fuzz/FuzzSupport.h"
#include "trainer/core/Helpers.h"
#include "trainer/exercise/TextBuilders.h"

#include <cstdint>

using namespace platform;

namespace {

bool alreadyClean(const QByteArray& text)
{
    for (const char c : text)
        if (isUntypeable(static_cast<unsigned char>(c)))
            return false;
    return !text.contains("    ") && !text.endsWith("   ");
}

void checkCleaning(const QByteArray& text)
{
    const QByteArray cleaned = TextBuilders::cleanText(text);
    FUZZ_CHECK(cleaned.size() <= text.size());
    for (const char c : cleaned)
        FUZZ_CHECK(!isUntypeable(static_cast<unsigned char>(c)));
    FUZZ_CHECK(!cleaned.contains("    "));
    if (alreadyClean(text))
        FUZZ_CHECK(cleaned == text);
}

void checkCodePages(const QByteArray& bytes)
{
    const QString unicode = fromWin1252(bytes);
    FUZZ_CHECK(unicode.size() == bytes.size());
    FUZZ_CHECK(toWin1252(unicode) == bytes);

    const QByteArray oem = oemToAnsi(bytes);
    FUZZ_CHECK(oem.size() == bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        FUZZ_CHECK(static_cast<unsigned char>(oem[i]) == oemToAnsi(b));
        if (b < 0x80)
            FUZZ_CHECK(oem[i] == bytes[i]);
    }

    const QString fromUtf8 = QString::fromUtf8(bytes);
    const QByteArray narrowed = toWin1252(fromUtf8);
    FUZZ_CHECK(narrowed.size() == fromUtf8.size());
    const QString back = fromWin1252(narrowed);
    for (qsizetype i = 0; i < fromUtf8.size(); ++i) {
        const char16_t c = fromUtf8[i].unicode();
        const int b = unicodeToWin1252(c);
        FUZZ_CHECK(back[i] == (b < 0 ? QChar(u'?') : QChar(c)));
        if (b >= 0)
            FUZZ_CHECK(win1252ToUnicode(static_cast<unsigned char>(b)) == c);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkCleaning(bytes);
    checkCleaning(oemToAnsi(bytes));
    checkCodePages(bytes);
    return 0;
}
