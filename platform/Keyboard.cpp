#include "platform/Keyboard.h"

#include "platform/Services.h"

#include <QGuiApplication>
#include <optional>

namespace platform {

namespace {
std::optional<bool> scriptedShift;
std::optional<bool> eventShift;

// The key being handled right now, and the key whose release is awaited (0 = none).
int currentKey = 0;
int awaitedKey = 0;

// Input events carry the time of the desktop's clock (the X server's milliseconds), which
// runs at the rate of the platform clock but from another start. The offset between the two
// is learnt from the events seen: an event is handed over at the earliest at its own time, so
// the largest offset seen is the closest to the true one. It is learnt afresh now and then so
// that a desktop clock on another machine, drifting away, is followed.
struct InputClock {
    bool known = false;
    uint32_t offset = 0;
    uint32_t learntAt = 0; // platform clock
};
InputClock inputClock;
constexpr uint32_t relearnAfterMs = 60 * 1000;

// The desktop time of the last discard: presses stamped up to it were typed ahead.
struct Discard {
    bool active = false;
    uint32_t upTo = 0;
    uint32_t at = 0; // platform clock
};
Discard discard;
// A discard no later key has ended yet is forgotten after this long, before the 32-bit times
// could be compared the wrong way round.
constexpr uint32_t discardForgottenAfterMs = 60 * 60 * 1000;

// True when desktop time a is not later than b (wrapping at 32 bits).
bool notLater(uint32_t a, uint32_t b)
{
    return int32_t(a - b) <= 0;
}
} // namespace

bool shiftDown()
{
    if (scriptedShift)
        return *scriptedShift;
    if (eventShift)
        return *eventShift;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void setEventShift(std::optional<bool> down)
{
    eventShift = down;
}

void setScriptedShift(bool down)
{
    scriptedShift = down;
}

void clearScriptedShift()
{
    scriptedShift.reset();
}

void noteInputTime(quint64 timestamp)
{
    if (timestamp == 0)
        return;
    const uint32_t now = platform::now();
    const uint32_t offset = uint32_t(timestamp) - now;
    if (!inputClock.known || !notLater(offset, inputClock.offset) || now - inputClock.learntAt > relearnAfterMs) {
        inputClock = { true, offset, now };
    }
}

void discardKeyDowns()
{
    // Nothing is run here: the presses typed so far are recognised by their time when they
    // arrive, while clicks, timers and paints keep their turn after the exercise is ready.
    if (!inputClock.known)
        return;
    const uint32_t now = platform::now();
    discard = { true, now + inputClock.offset, now };
}

bool typedAhead(quint64 timestamp)
{
    if (!discard.active || timestamp == 0)
        return false;
    if (platform::now() - discard.at > discardForgottenAfterMs) {
        discard.active = false;
        return false;
    }
    if (notLater(uint32_t(timestamp), discard.upTo))
        return true;
    // The first key after the discard: everything typed ahead has been seen.
    discard.active = false;
    return false;
}

void awaitKeyRelease()
{
    // Without a key in hand (a click on a key button) there is nothing to wait for.
    awaitedKey = currentKey;
}

bool keyReleaseAwaited()
{
    return awaitedKey != 0;
}

bool acceptKeyPress(int keyId, bool autoRepeat)
{
    if (awaitedKey != 0) {
        if (autoRepeat && keyId == awaitedKey)
            return false;
        // Another key went down: the one awaited no longer repeats.
        awaitedKey = 0;
    }
    currentKey = keyId;
    return true;
}

void keyReleased(int keyId, bool autoRepeat)
{
    if (!autoRepeat && keyId == awaitedKey)
        awaitedKey = 0;
    if (!autoRepeat && keyId == currentKey)
        currentKey = 0;
}

} // namespace platform
