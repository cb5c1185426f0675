#pragma once
// X sends the repeats of a held key as release/press pairs sharing one timestamp. Qt flags such
// a pair as auto-repeat only when the press is already queued while the release is handled, which
// a busy window often misses: a held piano key then ends and restarts its note many times a
// second. The guard holds every release back for a moment; a press of the same key with the same
// timestamp turns it, and itself, into a repeat.
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

class AutoRepeatGuard : public QObject {
public:
    // releaseNow(identity, command) is the real release; command is 0 for a key without one.
    explicit AutoRepeatGuard(std::function<void(int identity, int command)> releaseNow, int holdMs = 30);

    // A release the desktop did not flag as a repeat. Timestamp 0 (no server time) is let go at once.
    void released(int identity, int command, quint64 timestamp);
    // True when the press is the second half of a held-back release: both are a repeat. Any other
    // press first lets a held-back release go, so releases never arrive after the next press.
    bool pressIsRepeat(int identity, quint64 timestamp);
    void flush();

private:
    struct Release {
        int identity;
        int command;
        quint64 timestamp;
    };
    std::function<void(int, int)> releaseNow;
    std::optional<Release> pending;
    QTimer timer;
};
