/*
 * Keeps one QTimer per number, created at its first start and reused afterwards, and reports each
 * timeout to a single callback with that number. Stopped timers stay in the map, so interval()
 * still gives their last period.
 */
#include "trainer/app/WindowTimers.h"

#include <QTimer>
#include <algorithm>

namespace {

constexpr int minimumTimerPeriod = 10;

} // namespace

WindowTimers::WindowTimers(QObject& o, std::function<void(int)> callback)
    : owner(o)
    , onTimeout(std::move(callback))
{
}

void WindowTimers::start(int id, int periodMs)
{
    // A new number gets a null entry here, which is filled at once, so the lookups below can use a
    // found pointer unchecked.
    QTimer*& timer = timers[id];
    if (!timer) {
        timer = new QTimer(&owner);
        timer->setTimerType(Qt::PreciseTimer);
        // Connected at creation only; connecting at each start would multiply the callbacks.
        QObject::connect(timer, &QTimer::timeout, &owner, [this, id] { onTimeout(id); });
    }
    // A zero period would flood the strip with text on every pass of the event loop.
    timer->start(std::max(periodMs, minimumTimerPeriod));
}

void WindowTimers::stop(int id)
{
    const auto it = timers.find(id);
    if (it != timers.end())
        it->second->stop();
}

void WindowTimers::stopAll()
{
    for (auto& [id, timer] : timers)
        timer->stop();
}

bool WindowTimers::active(int id) const
{
    const auto it = timers.find(id);
    return it != timers.end() && it->second->isActive();
}

int WindowTimers::interval(int id) const
{
    const auto it = timers.find(id);
    return it == timers.end() ? 0 : it->second->interval();
}
