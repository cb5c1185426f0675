/*
 * Elides the text afresh at each paint, so the visible part follows the label's current width.
 */
#include "install/app/PathLabel.h"

#include <QPainter>

// Zero width lets a layout shrink the label instead of a long path forcing the window wide.
QSize PathLabel::minimumSizeHint() const
{
    return { 0, fontMetrics().height() };
}

void PathLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect area = contentsRect();
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
}
