#pragma once
// The platform clock: a 32-bit millisecond tick count (wraps like the old tick counter)
// and the local date and time. Tests install ScriptedClock and move it by hand.
#include <QDateTime>
#include <cstdint>
#include <vector>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t tickCount() const = 0;
    virtual QDateTime localDateTime() const = 0;
    // Blocks the thread until ms have passed on this clock; no events are handled meanwhile.
    virtual void busyWait(uint32_t ms) = 0;
};

class SystemClock final : public Clock {
public:
    uint32_t tickCount() const override;
    QDateTime localDateTime() const override;
    void busyWait(uint32_t ms) override;
};

} // namespace platform
