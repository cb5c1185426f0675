#include "trainer/app/KeyCommandFilter.h"

#include "platform/KeyTranslator.h"
#include "platform/Keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>

// QT_LOGGING_RULES="tastavox.keys.debug=true" shows what the desktop delivers for each key.
Q_LOGGING_CATEGORY(keyLog, "tastavox.keys", QtWarningMsg)

KeyCommandFilter::KeyCommandFilter(
    QWidget& window, std::function<void(int)> commandHandler, std::function<void(int)> releaseHandler)
    : QObject(&window)
    , mainWindow(window)
    , command(std::move(commandHandler))
    , release(std::move(releaseHandler))
    , repeatGuard([this](int identity, int id) {
        platform::keyReleased(identity, false);
        // The instruments stop their note on the real release.
        if (id != 0 && release)
            release(id);
    })
{
}

bool KeyCommandFilter::belongsToMainWindow(QObject* watched) const
{
    if (watched->isWidgetType())
        return static_cast<QWidget*>(watched)->window() == &mainWindow;
    if (watched->isWindowType())
        return static_cast<QWindow*>(watched) == mainWindow.windowHandle();
    return false;
}

namespace {
int keyIdentity(const QKeyEvent& key)
{
    return key.nativeScanCode() != 0 ? int(key.nativeScanCode()) : key.key();
}
} // namespace

bool KeyCommandFilter::walkingMenuBar(QObject* object)
{
    auto* bar = qobject_cast<QMenuBar*>(object);
    return bar && bar->activeAction() != nullptr;
}

bool KeyCommandFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (event->spontaneous())
            platform::noteInputTime(static_cast<QInputEvent*>(event)->timestamp());
        break;
    default:
        break;
    }
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease)
        return false;
    // Keys typed while an exercise was being prepared answer nothing, in any window.
    if (type != QEvent::KeyRelease && platform::typedAhead(static_cast<QKeyEvent*>(event)->timestamp())) {
        event->accept();
        return true;
    }
    if (!belongsToMainWindow(watched))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int identity = keyIdentity(*key);
    bool autoRepeat = key->isAutoRepeat();
    if (type == QEvent::KeyPress && !autoRepeat)
        autoRepeat = repeatGuard.pressIsRepeat(identity, key->timestamp());
    // After Alt the menu bar walks its items with the keyboard, as a menu loop would. A bar that
    // has left that walk may still hold the focus (the window has no other focus widget to hand
    // it back to): its keys are the window's again.
    const bool walking = walkingMenuBar(watched) || walkingMenuBar(QApplication::focusWidget());
    const auto id = platform::translateKey(
        { key->key(), key->modifiers(), key->text(), key->nativeScanCode(), key->nativeVirtualKey() });
    if (type != QEvent::ShortcutOverride)
        qCDebug(keyLog) << (type == QEvent::KeyPress ? "key" : "release") << (autoRepeat ? "repeat" : "") << "key"
                        << Qt::hex << key->key() << "modifiers" << key->modifiers() << "text" << key->text() << "scan"
                        << Qt::dec << key->nativeScanCode() << "keysym" << Qt::hex << key->nativeVirtualKey() << "->"
                        << Qt::dec << id.value_or(-1);
    if (type == QEvent::KeyRelease) {
        if (!autoRepeat)
            repeatGuard.released(identity, walking || !id ? 0 : *id, key->timestamp());
        // A key shown down a little longer than it was held must not reach a button as its
        // release: that would click it.
        return !walking && id.has_value();
    }
    if (walking || !id)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Claim the key so no shortcut takes it; the key press follows.
        event->accept();
        return true;
    }
    // A key held after an idle keystroke clicks once: its repeats are dropped until it is up.
    if (!platform::acceptKeyPress(identity, autoRepeat))
        return true;
    platform::setEventShift(key->modifiers().testFlag(Qt::ShiftModifier));
    command(*id);
    platform::setEventShift(std::nullopt);
    return true;
}
