#pragma once
// Keeps keys typed ahead away from a dialog that comes up in the middle of typing: every key
// event is dropped until the dialog has been painted and for a short settling time after it,
// and held keys repeating are dropped as long as the guard lives. Only key events are touched;
// the event queue is not run, so nothing else happens earlier than it would.
#include <QObject>
#include <cstdint>

class TypeAheadGuard : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application; drops all keys until holdFromNow().
    explicit TypeAheadGuard(uint32_t settleMs);
    ~TypeAheadGuard() override;

    // Keys arriving within the settling time from now on the platform clock are dropped.
    void holdFromNow();
    // The first paint of any kind ends the wait for the dialog to come up.
    void painted();
    bool dropsKeysNow() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    uint32_t settleMs;
    bool waitingForPaint = true;
    uint32_t heldSince = 0;
};
