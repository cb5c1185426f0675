#include "platform/Keyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <optional>

namespace platform {

namespace {
std::optional<bool> scriptedShift;
std::optional<bool> eventShift;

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

} // namespace platform
