/*
 * Paints sample text and a background from a stored look, with four real but unfocusable buttons
 * on top as sample keys. showLook replaces the look, sets the key font, places the keys and asks
 * for a repaint; a resize only places the keys again. Text strip and keys both take their position
 * from half the height, which keeps them apart.
 */
#include "trainer/lessons/AppearancePreview.h"

#include "platform/DialogControls.h"
#include "trainer/core/SettingsStore.h"

#include <QPainter>
#include <QPushButton>
#include <algorithm>

AppearancePreview::AppearancePreview(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMinimumSize(360, 150);
    // Qt no longer clears the widget before painting, so paintEvent has to fill the whole
    // rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const char* captions[] = { "A", "S", "D", "F" };
    for (int i = 0; i < 4; ++i) {
        keys[size_t(i)] = new QPushButton(QString::fromLatin1(captions[i]), this);
        keys[size_t(i)]->setFocusPolicy(Qt::NoFocus);
        tagControl(keys[size_t(i)], 106 + i);
    }
    tagControl(this, 100);
}

void AppearancePreview::showLook(const Look& shown)
{
    look = shown;
    for (QPushButton* key : keys)
        key->setFont(look.keyboardFont);
    placeKeys();
    update();
}

QRect AppearancePreview::textRect() const
{
    // At a height of 150 the strip runs from y = 6 to 70, and the keys begin at 79.
    const QRect frame = rect();
    return QRect(QPoint(frame.left() + 10, frame.top() + 6), QPoint(frame.right() - 10, frame.height() / 2 - 5));
}

void AppearancePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), makeBackgroundBrush(look.keyboardBackground));
    const QRect strip = textRect();
    painter.fillRect(strip, colourFromRef(look.runningTextBackground));
    // A large font is cut off at the strip instead of running into the background around it.
    painter.setClipRect(strip);
    painter.setFont(look.runningFont);
    painter.setPen(look.runningTextColour == 1 ? QColor(0, 255, 0) : colourFromRef(look.runningTextColour));
    painter.drawText(strip, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QStringLiteral("Test Test"));
    painter.setClipping(false);
    // The frame goes over the pattern so the preview keeps its edge on every background.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void AppearancePreview::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeKeys();
}

void AppearancePreview::placeKeys()
{
    // Four keys side by side in the lower half, as on the keyboard, each as tall as the font needs.
    const int top = height() / 2 + 4;
    const int room = height() - top - 6;
    // At 360 by 150, top is 79, room 65 and the width allows 79 per key, so size is 65 and left is
    // 41. The minimum of 24 can exceed room in a low widget, which is why the height is limited to
    // room once more below.
    const int size = std::max(24, std::min(room, (width() - 20) / 4 - 6));
    const int gap = 6;
    const int left = (width() - 4 * size - 3 * gap) / 2;
    for (int i = 0; i < 4; ++i)
        keys[size_t(i)]->setGeometry(left + i * (size + gap), top, size, std::min(size, room));
}
