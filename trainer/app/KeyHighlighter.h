#pragma once
// How the on-screen keys look pressed. A key pressed by the program stays down until it is
// released, but never comes up before it has been on screen for a few frames; a pulsed key
// comes up by itself once its click has sounded. Nothing here waits: every release is a timer
// of the event loop, so keys and input go on while a key is shown down.
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <map>

class QPushButton;
class QTimer;

class KeyHighlighter {
public:
    // How long a pressed key is shown down at the least.
    static constexpr int minimumDownMs = 80;

    explicit KeyHighlighter(std::function<QPushButton*(int id)> buttonOf);

    // Down until set(id, false); a release that comes too soon is carried out later.
    void set(int id, bool pressed);
    // Down now, up after ms (the minimum at the least). A release still pending for a later
    // moment stands: the key comes up after the later of the two.
    void pulse(int id, int ms);
    // Milliseconds until the key comes up by itself; -1 when no release is pending.
    int msUntilRelease(int id) const;

private:
    struct Key {
        QElapsedTimer since;
        QTimer* release = nullptr; // owned by timerOwner
    };
    Key& key(int id);
    void press(QPushButton& button, Key& k);
    void releaseAfter(int id, Key& k, int ms);

    std::function<QPushButton*(int)> buttonOf;
    QObject timerOwner;
    std::map<int, Key> keys;
};
