#pragma once
// A note that sounds while its key is held: short legato slices are queued ahead of the
// moment they run dry, and the key-up ends the refill, so a held key neither blocks the
// program nor outlasts its release by more than one slice. Shared by the piano and the studio.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <optional>

class KeyInstrument : public QObject {
public:
    KeyInstrument();

    // The key goes down: false for an auto-repeated press of the key already held. A note of
    // 0 or below only marks the hold (it sounds nothing but its time is measured).
    bool press(int key, int note);
    // The key comes up: how long it was held, or nothing when it is not the held key.
    std::optional<uint32_t> release(int key);
    // Lets go of any held key without a result (mode ended, window closing).
    void releaseAll();
    bool holding() const { return heldKey >= 0; }

private:
    void refill();

    QTimer timer;
    int heldKey = -1;
    int heldNote = 0;
    uint32_t pressedAt = 0;
    uint32_t queuedUntil = 0;
};
