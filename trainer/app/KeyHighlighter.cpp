/*
 * Shows keys down and lifts them with one single-shot timer per id, so a key has at most one
 * release pending. Both set and pulse look the button up first and do nothing without one. A press
 * cancels the pending release and restarts the clock; releaseAfter then lifts the key or arms the
 * timer.
 */
#include "trainer/app/KeyHighlighter.h"

#include <QPushButton>
#include <QTimer>
#include <algorithm>

KeyHighlighter::KeyHighlighter(std::function<QPushButton*(int)> buttons)
    : buttonOf(std::move(buttons))
{
}

KeyHighlighter::Key& KeyHighlighter::key(int id)
{
    Key& k = keys[id];
    if (!k.release) {
        k.release = new QTimer(&timerOwner);
        k.release->setSingleShot(true);
        k.release->setTimerType(Qt::PreciseTimer);
        // The button is looked up again when the timer fires, so no pointer to it is kept
        // meanwhile.
        QObject::connect(k.release, &QTimer::timeout, &timerOwner, [this, id] {
            if (QPushButton* b = buttonOf(id))
                b->setDown(false);
        });
    }
    return k;
}

void KeyHighlighter::press(QPushButton& button, Key& k)
{
    k.release->stop();
    k.since.start();
    // setDown schedules the repaint itself; the loop is never held, so it is seen at once.
    button.setDown(true);
}

void KeyHighlighter::releaseAfter(int id, Key& k, int ms)
{
    if (ms <= 0) {
        k.release->stop();
        if (QPushButton* b = buttonOf(id))
            b->setDown(false);
        return;
    }
    k.release->start(ms);
}

void KeyHighlighter::set(int id, bool pressed)
{
    QPushButton* b = buttonOf(id);
    if (!b)
        return;
    Key& k = key(id);
    if (pressed) {
        press(*b, k);
        return;
    }
    // Without a click to hold it the key would be up before it was ever seen.
    const qint64 shown = k.since.isValid() ? k.since.elapsed() : minimumDownMs;
    // A key let go after 30 ms stays down 50 more; from 80 ms on it comes up at once.
    releaseAfter(id, k, int(std::max<qint64>(0, minimumDownMs - shown)));
}

void KeyHighlighter::pulse(int id, int ms)
{
    QPushButton* b = buttonOf(id);
    if (!b)
        return;
    Key& k = key(id);
    // Read before press stops the timer: with 200 ms left, a 50 ms pulse still lasts max(50, 80,
    // 200) = 200.
    const int pending = k.release->isActive() ? k.release->remainingTime() : 0;
    press(*b, k);
    releaseAfter(id, k, std::max({ ms, minimumDownMs, pending }));
}

int KeyHighlighter::msUntilRelease(int id) const
{
    const auto it = keys.find(id);
    if (it == keys.end() || !it->second.release->isActive())
        return -1;
    return it->second.release->remainingTime();
}
