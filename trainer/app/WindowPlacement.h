#pragma once
// Where the main window opens and the layout it gets: fitted into the available area of its
// screen, with room for the title bar the desktop adds, so the status line is always on screen.
#include "trainer/app/KeyboardGeometry.h"

#include <QPoint>
#include <QRect>

class QWidget;

class WindowPlacement {
public:
    explicit WindowPlacement(const QWidget& window);

    QPoint topLeft() const { return area.topLeft(); }
    const KeyboardGeometry& layout() const { return geometry; }

private:
    QRect area;
    KeyboardGeometry geometry;
};
