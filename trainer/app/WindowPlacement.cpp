#include "trainer/app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Room left for the title bar the desktop puts above the window.
constexpr int titleBarAllowance = 40;

QRect availableAreaFor(const QWidget& w)
{
    const QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

WindowPlacement::WindowPlacement(const QWidget& window)
    : area(availableAreaFor(window))
    , geometry(keyboardGeometry(fittingScreenWidth(area.size(), titleBarAllowance)))
{
}
