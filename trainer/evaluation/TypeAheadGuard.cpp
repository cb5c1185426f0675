/*
 * Filters key events for the whole application while a dialog comes up. The guard first waits for
 * painted(), which starts the settling time once; holdFromNow() can start it again at any moment.
 */
#include "trainer/evaluation/TypeAheadGuard.h"

#include "platform/Services.h"

#include <QCoreApplication>
#include <QKeyEvent>

TypeAheadGuard::TypeAheadGuard(uint32_t settle)
    : settleMs(settle)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

TypeAheadGuard::~TypeAheadGuard()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void TypeAheadGuard::holdFromNow()
{
    waitingForPaint = false;
    heldSince = platform::now();
}

void TypeAheadGuard::painted()
{
    if (waitingForPaint)
        holdFromNow();
}

bool TypeAheadGuard::dropsKeysNow() const
{
    // The end of the settling time is exclusive: with 300 ms a key at 299 is dropped and one at
    // 300 passes.
    return waitingForPaint || platform::now() - heldSince < settleMs;
}

bool TypeAheadGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Auto-repeats are tested on their own, so they stay blocked after the settling time has
        // run out.
        if (static_cast<QKeyEvent*>(event)->isAutoRepeat() || dropsKeysNow()) {
            // An accepted override keeps a dropped key from firing a button's shortcut.
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
