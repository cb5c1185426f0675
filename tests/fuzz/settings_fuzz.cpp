// The settings reader on arbitrary settings files. Input: the file's bytes.
//
// Properties: the values that drive timers and lengths stay in their ranges; settings written
// back read back as they were (when the write succeeds), and a failed write reports false.
#include "tests/fuzz/FuzzSupport.h"
#include "trainer/core/Settings.h"
#include "trainer/core/SettingsStore.h"

#include <cstdint>
#include <tuple>

namespace {

auto fields(const Settings& s)
{
    return std::tie(s.messageSounds, s.errorSound, s.keyClicks, s.configuredClickMode, s.clickPitch, s.clickWav,
        s.metronome, s.tempoPeriod, s.autoTempo, s.runningFontName, s.runningFontSize, s.runningFontWeight,
        s.runningFontItalic, s.keyboardFontName, s.keyboardFontSize, s.keyboardFontWeight, s.runningTextBackground,
        s.keyboardBackground, s.runningTextColour, s.quickClock, s.part3Length, s.part4Repeat, s.part4Length,
        s.cursorChar, s.noWaitForCorrectKey);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz::scratchPath("FINGRAFO.INI");
    fuzz::writeFile(path, bytes);

    Settings loaded;
    loadSettings(loaded, path);
    FUZZ_CHECK(loaded.tempoPeriod >= 1 && loaded.tempoPeriod <= 1000);
    // The click file may be a full path and font names are the desktop's: both have more room
    // than the other texts, but never a line break.
    for (const QByteArray* text : { &loaded.clickWav, &loaded.runningFontName, &loaded.keyboardFontName })
        FUZZ_CHECK(text->size() <= 256 && !text->contains('\n'));

    // The lesson numbers of the users and the dialog switch come from the same file.
    (void)readLessonNumber(QStringLiteral("Anna"), path);
    (void)readLessonNumber(QString(), path);
    (void)readIniLong("CMLek", "VorDlg", 1, path);

    if (saveSettings(loaded, loaded.configuredClickMode, path)) {
        Settings again;
        loadSettings(again, path);
        // A name cut to its 39 characters may end in a blank, which the next read trims.
        for (QByteArray* text : { &loaded.clickWav, &loaded.runningFontName, &loaded.keyboardFontName })
            *text = text->trimmed();
        FUZZ_CHECK(fields(again) == fields(loaded));
    }
    return 0;
}
