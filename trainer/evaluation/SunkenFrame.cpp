/*
 * Paints a two-pixel bevel around a client area. The grey fill covers the inside as well, so a
 * caller must draw its content after this call.
 */
#include "trainer/evaluation/SunkenFrame.h"

#include <QPainter>

void drawSunkenFrame(QPainter& painter, const QRect& clientArea)
{
    const QRect outer = clientArea.adjusted(-2, -2, 2, 2);
    painter.save();
    painter.fillRect(outer, QColor(192, 192, 192));
    // Lines of width 2 centred on the outer edge's inner pixel pair.
    const QRectF line = QRectF(outer).adjusted(1, 1, -1, -1);
    // Square caps lengthen both polylines at their ends, so the white one, drawn second, wins the
    // two shared corners, top right and bottom left.
    painter.setPen(QPen(QColor(128, 128, 128), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolyline(QPolygonF({ line.bottomLeft(), line.topLeft(), line.topRight() }));
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolyline(QPolygonF({ line.topRight(), line.bottomRight(), line.bottomLeft() }));
    painter.restore();
}
