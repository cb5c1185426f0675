#pragma once
// The on-screen keyboard and the fields around it, created once as children of the main
// window's client area. Controls are found by their identifier; key buttons never take the
// focus, they only show which key was typed.
#include "trainer/app/KeyboardGeometry.h"

#include <QFont>
#include <QObject>
#include <array>
#include <functional>

class QPushButton;
class QWidget;
class RunningTextStrip;

class ScreenKeyboard {
public:
    static constexpr int maxId = 512;

    // onClick is called when the user clicks a key button with the mouse.
    ScreenKeyboard(QWidget& parent, const KeyboardGeometry& geometry, std::function<void()> onClick);

    QWidget* control(int id) const { return id >= 0 && id < maxId ? controls[id] : nullptr; }
    QPushButton* button(int id) const;
    RunningTextStrip* strip() const { return runningText; }

    // Text of a field or a key button's caption; other controls have none.
    void setText(int id, const QString& text);
    QString text(int id) const;

    // Every control 1 ... 450 except the strip gets the keyboard font.
    void applyKeyboardFont(const QFont& font);

private:
    std::array<QWidget*, maxId> controls {};
    std::array<bool, maxId> isButton {};
    RunningTextStrip* runningText = nullptr;
};
