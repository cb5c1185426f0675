/*
 * Paints two icons and a background tile with QPainter, with no image files involved. Both icons
 * start from the same prepared canvas, which scales the grid to the wanted size, and then lay
 * shapes over each other from back to front, so the order of the drawing calls decides what is
 * visible. The tile is drawn pixel by pixel at a fixed size instead.
 */
#include "install/app/InstallPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace installPictures {

namespace {
// Drawn on a 32 by 32 grid and scaled, so the pictures stay crisp at any size.
QPixmap canvas(int size, QPainter& p)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    // The painter stays active for the caller, which must call end() before it hands the pixmap
    // on.
    p.begin(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    return pixmap;
}
} // namespace

QPixmap installIcon(int size)
{
    QPainter p;
    QPixmap pixmap = canvas(size, p);
    // folder
    p.setPen(QPen(QColor(120, 80, 0), 0.8));
    p.setBrush(QColor(240, 200, 80));
    p.drawRoundedRect(QRectF(2, 16, 28, 14), 1.5, 1.5);
    p.drawRect(QRectF(2, 14, 10, 3));
    // diskette
    p.setPen(QPen(QColor(10, 10, 60), 0.8));
    p.setBrush(QColor(30, 40, 150));
    p.drawRect(QRectF(9, 1, 14, 14));
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(12, 1, 8, 5));
    p.setBrush(QColor(30, 40, 150));
    p.drawRect(QRectF(17, 2, 2, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(11, 8, 10, 6));
    // arrow into the folder
    QPainterPath arrow;
    // The arrow is symmetrical about x = 16, the middle of the grid: its shaft runs from 14 to 18
    // and its head from 11 to 21.
    arrow.moveTo(14, 17);
    arrow.lineTo(18, 17);
    arrow.lineTo(18, 21);
    arrow.lineTo(21, 21);
    arrow.lineTo(16, 27);
    arrow.lineTo(11, 21);
    arrow.lineTo(14, 21);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0, 80, 0), 0.8));
    p.setBrush(QColor(0, 170, 0));
    p.drawPath(arrow);
    p.end();
    return pixmap;
}

QPixmap keyboardIcon(int size)
{
    QPainter p;
    QPixmap pixmap = canvas(size, p);
    // The gradient's end points are grid units too, so it scales with the body.
    QLinearGradient body(0, 8, 0, 26);
    body.setColorAt(0, QColor(235, 235, 235));
    body.setColorAt(1, QColor(160, 160, 160));
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(1, 9, 30, 17), 2, 2);
    p.setPen(QPen(QColor(90, 90, 90), 0.5));
    p.setBrush(Qt::white);
    // Keys are 3 wide at a pitch of 3.8, and the middle row is shifted by 1.2. Its last key ends
    // at 3.2 + 6 * 3.8 + 1.2 + 3 = 30.2, still inside the body's edge at 31.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 7; ++col)
            p.drawRoundedRect(QRectF(3.2 + col * 3.8 + (row % 2) * 1.2, 11 + row * 3.8, 3, 3), 0.5, 0.5);
    p.drawRoundedRect(QRectF(8, 22.4, 16, 2.6), 0.5, 0.5);
    // the home-row keys of the index fingers, where the hands rest
    p.setBrush(QColor(255, 0, 0));
    // Columns 2 and 4 of row 1, painted over the white keys at x = 12 and x = 19.6. The positions
    // repeat the loop's formula, so a change to the pitch or shift must be made here as well.
    p.drawRoundedRect(QRectF(3.2 + 2 * 3.8 + 1.2, 14.8, 3, 3), 0.5, 0.5);
    p.drawRoundedRect(QRectF(3.2 + 4 * 3.8 + 1.2, 14.8, 3, 3), 0.5, 0.5);
    p.end();
    return pixmap;
}

QPixmap backgroundTile()
{
    // A quiet light-grey weave, dark enough to set off the white field and light enough for
    // black text.
    QPixmap tile(8, 8);
    tile.fill(QColor(192, 192, 192));
    QPainter p(&tile);
    p.setPen(QColor(208, 208, 208));
    // The pattern repeats every 4 pixels along the diagonal, and the largest coordinate is 4 + 3 =
    // 7, so no point is cut off at the tile's edge.
    for (int i = 0; i < 8; i += 4) {
        p.drawPoint(i, i);
        p.drawPoint(i + 1, i + 1);
    }
    p.setPen(QColor(176, 176, 176));
    for (int i = 0; i < 8; i += 4) {
        p.drawPoint(i + 2, i + 1);
        p.drawPoint(i + 3, i);
    }
    p.end();
    return tile;
}

} // namespace installPictures
