/*
 * Swaps captions of the on-screen keyboard for note names or blanks and later puts the old ones
 * back. Each change goes through set, which stores the caption it finds under the control's id;
 * restore writes that store back and empties it.
 */
#include "trainer/extras/piano/KeyboardCaptions.h"

#include "trainer/exercise/ExerciseView.h"
#include "trainer/extras/piano/PianoKeys.h"

namespace {
// The character keys that play nothing (cp1252 codes), the space bar last.
constexpr int silentKeys[] = { 0x5E, '3', '7', '0', 'a', 's', 'd', 'f', 'g', 'h', 'j', 'k', 'l', 0xF6, 0xE4, '#', '<',
    'y', 'x', 'c', 'v', 'b', 'n', 'm', ',', '.', '-', 32 };
constexpr int firstModifier = 350;
constexpr int lastModifier = 356;
} // namespace

void KeyboardCaptions::set(ExerciseView& view, int id, const QString& text)
{
    if (!view.hasControl(id))
        return;
    // try_emplace keeps the first caption stored, so dressing the keyboard twice cannot overwrite
    // the original with a note name.
    saved.try_emplace(id, view.controlText(id));
    view.updateControlText(id, text);
}

void KeyboardCaptions::showNoteNames(ExerciseView& view, bool blankModifiers)
{
    for (int i = 1; i <= pianoKeyCount; ++i)
        set(view, pianoKeyCommand(i), noteNames(i));
    for (int id : silentKeys)
        set(view, id, QString());
    if (blankModifiers)
        for (int id = firstModifier; id <= lastModifier; ++id)
            set(view, id, QString());
}

void KeyboardCaptions::restore(ExerciseView& view)
{
    for (const auto& [id, text] : saved)
        view.updateControlText(id, text);
    saved.clear();
}
