#include "platform/Clock.h"

#include <QElapsedTimer>

namespace platform {

uint32_t SystemClock::tickCount() const
{
    // Milliseconds since an arbitrary start, wrapping at 32 bits like the old tick counter.
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<uint32_t>(started.elapsed() + 100000);
}

QDateTime SystemClock::localDateTime() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::busyWait(uint32_t ms)
{
    const uint32_t start = tickCount();
    while (tickCount() - start < ms) {
    }
}

} // namespace platform
