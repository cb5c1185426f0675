#include "platform/Keyboard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <optional>

namespace platform {

namespace {
std::optional<bool> scriptedShift;
std::optional<bool> eventShift;

// Swallows the key presses typed ahead. Nothing is run to find them: they are dropped as the
// event loop delivers them, within a short moment after the discard (the queued ones come
// first; no learner answers a new text that fast). Clicks, timers and paints keep their turn.
class KeyDropper final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        return !until.hasExpired();
    }
    QDeadlineTimer until;
};

constexpr int typedAheadMs = 150;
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
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    static QPointer<KeyDropper> dropper;
    if (!dropper) {
        dropper = new KeyDropper(app);
        app->installEventFilter(dropper);
    }
    dropper->until = QDeadlineTimer(typedAheadMs);
}

} // namespace platform
