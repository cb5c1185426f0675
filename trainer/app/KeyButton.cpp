#include "trainer/app/KeyButton.h"

#include <QPainter>

KeyButton::KeyButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

void KeyButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!isDown())
        return;
    QPainter p(this);
    p.fillRect(rect().adjusted(2, 2, -2, -2), QColor(20, 70, 170, 110));
}
