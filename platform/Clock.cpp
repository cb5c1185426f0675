#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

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
    // The thread stays blocked as before, but sleeps in short steps instead of spinning a core.
    const uint32_t start = tickCount();
    for (uint32_t passed = 0; passed < ms; passed = tickCount() - start)
        QThread::usleep(std::min<uint32_t>(ms - passed, 2) * 1000);
}

} // namespace platform
