/*
 * Paints a progress display from two pieces of state: whether the frame is wanted, and the
 * percentage, if there is one. Until one of the draw methods has been called the widget paints
 * nothing; drawFrame gives the empty box and drawBar adds the bar. Both only store state and
 * request painting, and paintEvent does all the drawing.
 */
#include "install/app/ProgressBox.h"

#include <QPainter>

namespace {
const QColor lightGrey(192, 192, 192);
const QColor darkGrey(128, 128, 128);
} // namespace

ProgressBox::ProgressBox(QWidget* parent)
    : QWidget(parent)
{
}

void ProgressBox::drawFrame()
{
    // A percentage set earlier is kept, so this does not clear a bar already shown.
    framed = true;
    update();
}

void ProgressBox::drawBar(int percent)
{
    framed = true;
    barPercent = std::clamp(percent, 0, 100);
    // repaint() paints before it returns, whereas update() would wait for the event loop.
    repaint();
}

QString ProgressBox::percentText(int percent)
{
    return QStringLiteral("%1 %").arg(percent);
}

int ProgressBox::barRight(int width, int percent)
{
    // Near the end the bar stops short of the right edge, so the frame stays visible.
    return width * percent / 100 + (percent > 90 ? -4 : 4);
}

QSize ProgressBox::sizeHint() const
{
    return { 360, 30 };
}

void ProgressBox::paintEvent(QPaintEvent*)
{
    if (!framed)
        return;
    QPainter p(this);
    const QRect box = rect();
    p.fillRect(box.adjusted(2, 2, -2, -2), lightGrey);
    const int left = 2, top = 2, right = box.width() - 3, bottom = box.height() - 3;
    // Dark lines at the left and top with white ones at the right and bottom make the box look
    // sunken.
    p.setPen(QPen(darkGrey, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(left, bottom, left, top);
    p.drawLine(left, top, right, top);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(right, top, right, bottom);
    p.drawLine(right, bottom, left, bottom);

    if (!barPercent)
        return;
    const int percent = *barPercent;
    // At 0 percent the end is 4, where the bar would begin, so no red is painted but the text
    // still is.
    const int barEnd = barRight(box.width(), percent);
    if (barEnd > 4)
        p.fillRect(QRect(QPoint(4, 4), QPoint(barEnd - 1, box.height() - 5)), QColor(255, 0, 0));
    const QString text = percentText(percent);
    const QPoint at(box.width() / 2, box.height() / 5);
    const QRect textRect(at, p.fontMetrics().size(Qt::TextSingleLine, text));
    // The text starts in the middle of the box. At width 360 and 49 percent the bar ends just
    // before x = 180, where the text begins; from 50 percent on, a grey patch would cut into the
    // red.
    if (percent < 50)
        p.fillRect(textRect, lightGrey);
    p.setPen(Qt::black);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
}
