#pragma once
// Where every control of the main window sits, computed from the screen width alone so the
// layout can be checked without a window. ScreenKeyboard turns the result into widgets.
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

enum class ControlKind { keyButton, label, value, strip, field };

struct ControlPlace {
    int id = 0; // 0 for the unnamed background band
    ControlKind kind = ControlKind::keyButton;
    QRect rect;
    QString caption;
};

struct KeyboardGeometry {
    int screenWidth = 0;
    int unit = 0; // key size U
    QSize windowSize;
    QRect statisticBand; // black band behind the statistic fields
    std::vector<ControlPlace> controls;

    const ControlPlace* find(int id) const;
};

// a * b / c rounded to the nearest integer, as the old MulDiv did (halves away from zero).
int mulDiv(int a, int b, int c);

KeyboardGeometry keyboardGeometry(int screenWidth);

// The width to lay the window out for so that it, its title bar (decoration) and so its status
// line fit into the available screen area.
int fittingScreenWidth(const QSize& available, int decoration);
