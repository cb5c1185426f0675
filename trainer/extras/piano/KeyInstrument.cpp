/*
 * Sounds a note for as long as a key is held by queueing short legato slices. press opens the note
 * service and queues the first slice, the timer's refill adds more, and releaseAll stops the timer
 * and closes the service. One key is held at a time, and heldKey -1 means none.
 */
#include "trainer/extras/piano/KeyInstrument.h"

#include "platform/NoteDriver.h"
#include "platform/Services.h"

namespace {
constexpr int sliceTempo = 255;
constexpr int sliceLength = 16; // about 59 ms at the slice tempo
constexpr uint32_t refillAheadMs = 40;
constexpr int refillPeriodMs = 15;
} // namespace

KeyInstrument::KeyInstrument()
{
    timer.setInterval(refillPeriodMs);
    connect(&timer, &QTimer::timeout, this, [this] { refill(); });
}

bool KeyInstrument::press(int key, int note)
{
    if (key == heldKey)
        return false;
    releaseAll();
    heldKey = key;
    heldNote = note;
    pressedAt = platform::now();
    queuedUntil = pressedAt;
    // A key without a note is still held and timed, only silently.
    if (note > 0) {
        auto& notes = *platform::services().notes;
        notes.open();
        notes.setAccent(sliceTempo, 255, platform::Articulation::legato, 0);
        refill();
        timer.start();
    }
    return true;
}

std::optional<uint32_t> KeyInstrument::release(int key)
{
    // When a second key has taken over, letting go of the first must not stop the new note.
    if (key != heldKey)
        return std::nullopt;
    const uint32_t held = platform::now() - pressedAt;
    releaseAll();
    return held;
}

void KeyInstrument::releaseAll()
{
    timer.stop();
    if (heldKey >= 0 && heldNote > 0)
        platform::services().notes->close();
    heldKey = -1;
    heldNote = 0;
}

void KeyInstrument::refill()
{
    if (heldKey < 0 || heldNote <= 0)
        return;
    const uint32_t now = platform::now();
    // The signed difference stays right when the millisecond counter wraps. With 59 ms slices, 44
    // ms are left after 15 ms and nothing is added; after 30 ms, 29 are left and the next slice
    // goes in.
    if (int32_t(queuedUntil - now) > int32_t(refillAheadMs))
        return;
    // After a late timer the queue has run dry; counting from now keeps the gap from being taken
    // for queued sound.
    if (int32_t(queuedUntil - now) < 0)
        queuedUntil = now;
    auto& notes = *platform::services().notes;
    notes.setNote(1, heldNote, sliceLength, 0);
    notes.start();
    queuedUntil += uint32_t(platform::noteDurationMs(sliceTempo, sliceLength, 0));
}
