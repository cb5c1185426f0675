/*
 * Holds at most one release at a time: released() stores it and starts the timer, then a matching
 * press drops it, while any other press, a further release or the timeout sends it on through
 * flush().
 */
#include "trainer/app/AutoRepeatGuard.h"

AutoRepeatGuard::AutoRepeatGuard(std::function<void(int, int)> release, int holdMs)
    : releaseNow(std::move(release))
{
    timer.setSingleShot(true);
    timer.setInterval(holdMs);
    connect(&timer, &QTimer::timeout, this, [this] { flush(); });
}

void AutoRepeatGuard::released(int identity, int command, quint64 timestamp)
{
    flush();
    if (timestamp == 0) {
        releaseNow(identity, command);
        return;
    }
    pending = Release { identity, command, timestamp };
    timer.start();
}

bool AutoRepeatGuard::pressIsRepeat(int identity, quint64 timestamp)
{
    if (pending && timestamp != 0 && pending->identity == identity && pending->timestamp == timestamp) {
        pending.reset();
        timer.stop();
        return true;
    }
    flush();
    return false;
}

void AutoRepeatGuard::flush()
{
    timer.stop();
    if (!pending)
        return;
    const Release r = *pending;
    // Cleared before the callback, so a call back into the guard cannot send the same release
    // twice.
    pending.reset();
    releaseNow(r.identity, r.command);
}
