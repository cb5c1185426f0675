#include "trainer/app/KeyButton.h"

#include "trainer/app/BandedFill.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

KeyButton::KeyButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

bool KeyButton::event(QEvent* event)
{
    const bool handled = QPushButton::event(event);
    // The key paints every pixel of itself, so the window need not paint below it; the style's
    // polish would take that back, hence after it.
    if (event->type() == QEvent::Polish)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void KeyButton::paintEvent(QPaintEvent*)
{
    // Drawn here rather than by the style: the style's rounded, antialiased bevel of a key this
    // tall goes through the painter's worker threads, which woke them at every keystroke and at
    // every step of the demo. Straight lines and banded fills look the same and cost no thread.
    QPainter p(this);
    const QRect r = rect();
    const QPalette& pal = palette();
    const QColor window = pal.color(QPalette::Window);
    const QColor face = pal.color(QPalette::Button);
    const QRect body = r.adjusted(0, 0, -1, -1);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, face.lighter(isDown() ? 96 : 108));
    shade.setColorAt(1, face.darker(isDown() ? 108 : 103));
    fillInBands(p, body, shade);

    // Light upper and left edges, darker lower and right edges: the raised key of a real keyboard.
    p.setPen(face.lighter(isDown() ? 100 : 118));
    p.drawLine(body.left() + 1, body.top() + 1, body.right() - 1, body.top() + 1);
    p.drawLine(body.left() + 1, body.top() + 1, body.left() + 1, body.bottom() - 1);
    p.setPen(window.darker(150));
    p.drawRect(body);

    if (isDown())
        fillInBands(p, r.adjusted(2, 2, -2, -2), QColor(20, 70, 170, 110));

    p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    p.drawText(body.adjusted(2, 0, -2, 0).translated(isDown() ? 1 : 0, isDown() ? 1 : 0),
        Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text());
}
