#pragma once
// The main window's timers by number, as the old window timers were: starting a running timer
// again sets its new period, and no timer fires faster than every 10 ms.
#include <QObject>
#include <functional>
#include <map>

class QTimer;

class WindowTimers {
public:
    WindowTimers(QObject& owner, std::function<void(int id)> onTimeout);

    void start(int id, int periodMs);
    void stop(int id);
    void stopAll();
    bool active(int id) const;
    // 0 when the timer was never started.
    int interval(int id) const;

private:
    QObject& owner;
    std::function<void(int)> onTimeout;
    std::map<int, QTimer*> timers; // owned by `owner`
};
