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

bool KeyCommandFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyRelease && belongsToMainWindow(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        platform::keyReleased(keyIdentity(*key), key->isAutoRepeat());
        if (release && !key->isAutoRepeat()) {
            const auto id = platform::translateKey(
                { key->key(), key->modifiers(), key->text(), key->nativeScanCode(), key->nativeVirtualKey() });
            if (id)
                release(*id);
        }
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    if (!belongsToMainWindow(watched))
        return false;
    // After Alt the menu bar walks its items with the keyboard, as a menu loop would. When the
    // walk ends the bar keeps the focus (the window has no other widget to give it back to), but
    // then no item is active and the keys belong to the window again.
    auto* bar = qobject_cast<QMenuBar*>(watched);
    if (!bar)
        bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    if (bar && bar->activeAction())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const auto id = platform::translateKey(
        { key->key(), key->modifiers(), key->text(), key->nativeScanCode(), key->nativeVirtualKey() });
    if (type == QEvent::KeyPress)
        qCDebug(keyLog) << "key" << Qt::hex << key->key() << "modifiers" << key->modifiers() << "text" << key->text()
                        << "scan" << Qt::dec << key->nativeScanCode() << "keysym" << Qt::hex << key->nativeVirtualKey()
                        << "->" << Qt::dec << id.value_or(-1);
    if (!id)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Claim the key so no shortcut takes it; the key press follows.
        event->accept();
        return true;
    }
    // A key held after an idle keystroke clicks once: its repeats are dropped until it is up.
    if (!platform::acceptKeyPress(keyIdentity(*key), key->isAutoRepeat()))
        return true;
    command(*id);
    return true;
}
