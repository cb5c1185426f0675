#include "platform/Keyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <optional>

namespace platform {

namespace {
std::optional<bool> scriptedShift;
std::optional<bool> eventShift;

// The key being handled right now, and the key whose release is awaited (0 = none).
int currentKey = 0;
int awaitedKey = 0;

// Swallows key presses while the queue is drained.
class KeyDropper final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        return e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride;
    }
};
} // namespace

bool shiftDown()
{
    if (scriptedShift)
        return *scriptedShift;
    if (eventShift)
        return *eventShift;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void setEventShift(std::optional<bool> down)
{
    eventShift = down;
}

void setScriptedShift(bool down)
{
    scriptedShift = down;
}

void clearScriptedShift()
{
    scriptedShift.reset();
}

void discardKeyDowns()
{
    if (!QCoreApplication::instance())
        return;
    KeyDropper dropper;
    QCoreApplication::instance()->installEventFilter(&dropper);
    // Only input already queued is drained; timers and paints stay where they are.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    QCoreApplication::instance()->removeEventFilter(&dropper);
}

void awaitKeyRelease()
{
    // Without a key in hand (a click on a key button) there is nothing to wait for.
    awaitedKey = currentKey;
}

bool keyReleaseAwaited()
{
    return awaitedKey != 0;
}

bool acceptKeyPress(int keyId, bool autoRepeat)
{
    if (awaitedKey != 0) {
        if (autoRepeat && keyId == awaitedKey)
            return false;
        // Another key went down: the one awaited no longer repeats.
        awaitedKey = 0;
    }
    currentKey = keyId;
    return true;
}

void keyReleased(int keyId, bool autoRepeat)
{
    if (!autoRepeat && keyId == awaitedKey)
        awaitedKey = 0;
    if (!autoRepeat && keyId == currentKey)
        currentKey = 0;
}

} // namespace platform
