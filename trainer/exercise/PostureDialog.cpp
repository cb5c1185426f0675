#include "trainer/exercise/PostureDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

namespace {

const QColor skin(246, 206, 172);
const QColor thumbSkin(238, 192, 156); // a shade darker: the thumb lies below the fingers
const QColor skinOutline(168, 110, 78);
const QColor crease(214, 158, 122);
const QColor nail(252, 232, 220);
const QColor shadow(60, 40, 20, 34);

// One finger of the left hand in key units: x from the left edge of A, y from the top of the home
// row. The tip lies on the centre of its home key; the base is hidden inside the palm.
struct Finger {
    QPointF base;
    QPointF tip;
    qreal baseWidth;
    qreal tipWidth;
};

// Little, ring, middle and index finger; the middle finger reaches furthest into the palm.
const std::array<Finger, 4> leftFingers = { {
    { { 0.6, -0.8 }, { 0.5, 0.3 }, 0.72, 0.56 },
    { { 1.6, -1.15 }, { 1.5, 0.3 }, 0.88, 0.62 },
    { { 2.5, -1.3 }, { 2.5, 0.3 }, 0.9, 0.64 },
    { { 3.38, -1.15 }, { 3.5, 0.3 }, 0.88, 0.64 },
} };

// Only the nail of the thumb needs its direction; its outline is drawn by thumbPath().
const Finger leftThumbTip { { 3.95, 0.0 }, { 3.95, 1.72 }, 0.52, 0.52 };

QPointF along(QPointF from, QPointF to)
{
    const QPointF d = to - from;
    return d / std::hypot(d.x(), d.y());
}

// A slightly tapering finger with a round tip that ends exactly on `tip`.
QPainterPath fingerPath(const Finger& f)
{
    const QPointF dir = along(f.base, f.tip);
    const QPointF normal(-dir.y(), dir.x());
    const qreal r = f.tipWidth / 2;
    const QPointF centre = f.tip - dir * r;
    const QPointF start = f.base - dir * 0.5;
    const qreal length = std::hypot(centre.x() - start.x(), centre.y() - start.y());
    const qreal k = 0.5523 * r; // control distance for a quarter circle
    // The sides meet the round tip along the finger so the tip stays a clean half circle.
    QPainterPath path(start - normal * f.baseWidth / 2);
    path.cubicTo(start - normal * f.baseWidth / 2 + dir * length * 0.4, centre - normal * r - dir * length * 0.4,
        centre - normal * r);
    path.cubicTo(centre - normal * r + dir * k, f.tip - normal * k, f.tip);
    path.cubicTo(f.tip + normal * k, centre + normal * r + dir * k, centre + normal * r);
    path.cubicTo(centre + normal * r - dir * length * 0.4, start + normal * f.baseWidth / 2 + dir * length * 0.4,
        start + normal * f.baseWidth / 2);
    path.closeSubpath();
    return path;
}

// Back of the left hand from the wrist (above the picture) down to the knuckles.
QPainterPath palmPath()
{
    QPainterPath path(QPointF(1.1, -9));
    path.cubicTo(1.1, -5.0, 0.3, -3.7, 0.3, -2.5);
    path.cubicTo(0.3, -1.9, 0.29, -1.6, 0.29, -1.3); // meets the little finger's outer edge
    path.lineTo(0.45, -0.9);
    path.cubicTo(1.0, -1.3, 1.9, -1.1, 2.5, -1.05);
    path.cubicTo(3.1, -1.05, 3.55, -0.95, 3.74, -0.75);
    path.cubicTo(3.9, -1.4, 3.95, -2.4, 3.8, -3.2);
    path.cubicTo(3.6, -4.2, 3.15, -5.2, 3.15, -9);
    path.closeSubpath();
    return path;
}

// The left thumb tucks under the index finger, passes beside the bump on F and rests on the
// space bar; it stays left of G so that key is seen free.
QPainterPath thumbPath()
{
    QPainterPath path(QPointF(3.4, -3.8));
    path.cubicTo(3.95, -3.1, 4.2, -2.2, 4.2, -1.4);
    path.cubicTo(4.2, -0.8, 4.02, -0.4, 4.02, 0.3);
    path.lineTo(4.02, 0.92);
    path.cubicTo(4.05, 1.05, 4.2, 1.15, 4.21, 1.38);
    path.cubicTo(4.22, 1.6, 4.1, 1.72, 3.95, 1.72);
    path.cubicTo(3.78, 1.72, 3.66, 1.6, 3.65, 1.38);
    path.cubicTo(3.64, 1.15, 3.68, 1.0, 3.68, 0.85);
    path.lineTo(3.68, 0.45);
    path.cubicTo(3.68, 0.2, 3.6, -0.4, 3.45, -1.2);
    path.lineTo(3.2, -3.6);
    path.closeSubpath();
    return path;
}

// A rounded nail just behind the tip, lighter than the skin.
void drawNail(QPainter& p, const QTransform& toWidget, const Finger& f)
{
    const QPointF dir = along(f.base, f.tip);
    const QPointF normal(-dir.y(), dir.x());
    const QPointF centre = f.tip - dir * (f.tipWidth * 0.42);
    const qreal halfWidth = f.tipWidth * 0.27;
    const qreal halfLength = f.tipWidth * 0.3;
    const QPointF front = centre + dir * halfLength;
    const QPointF backLeft = centre - dir * halfLength - normal * halfWidth;
    const QPointF backRight = centre - dir * halfLength + normal * halfWidth;
    QPainterPath shape(backLeft);
    shape.cubicTo(centre + dir * halfLength * 0.6 - normal * halfWidth, front - normal * halfWidth * 0.6, front);
    shape.cubicTo(front + normal * halfWidth * 0.6, centre + dir * halfLength * 0.6 + normal * halfWidth, backRight);
    shape.quadTo(centre - dir * halfLength * 1.4, backLeft);
    p.setPen(QPen(crease, 1.0));
    p.setBrush(nail);
    p.drawPath(toWidget.map(shape));
}

// A small arc where the finger leaves the back of the hand.
void drawKnuckle(QPainter& p, const QTransform& toWidget, const Finger& f)
{
    const QPointF dir = along(f.base, f.tip);
    const QPointF normal(-dir.y(), dir.x());
    QPainterPath arc(f.base - normal * f.baseWidth * 0.18);
    arc.quadTo(f.base + dir * 0.09, f.base + normal * f.baseWidth * 0.18);
    p.setPen(QPen(crease, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(toWidget.map(arc));
}

void drawShape(QPainter& p, const QPainterPath& shape, const QColor& fill, qreal unit)
{
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawPath(shape.translated(unit * 0.07, unit * 0.1));
    p.setPen(QPen(skinOutline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(shape);
}

// `toWidget` places the left hand; a mirrored transform gives the right hand.
void drawHand(QPainter& p, const QTransform& toWidget, qreal unit)
{
    drawShape(p, toWidget.map(thumbPath()), thumbSkin, unit);
    drawNail(p, toWidget, leftThumbTip);
    // United in widget pixels: the union flattens curves, and in key units it would turn the
    // fingertips into corners.
    QPainterPath hand = toWidget.map(palmPath());
    for (const Finger& f : leftFingers)
        hand = hand.united(toWidget.map(fingerPath(f)));
    drawShape(p, hand, skin, unit);
    for (const Finger& f : leftFingers) {
        drawNail(p, toWidget, f);
        drawKnuckle(p, toWidget, f);
    }
}

// Draws the home row of a keyboard and two hands whose fingertips rest on A S D F and J K L Ö,
// the thumbs on the space bar; the two guide keys F and J carry their little bump.
class HandsPicture final : public QWidget {
public:
    explicit HandsPicture(QWidget* parent)
        : QWidget(parent)
    {
        setMinimumSize(520, 300);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(236, 236, 228));
        const qreal unit = std::min(width() / 13.0, height() / 7.5);
        const qreal left = (width() - 12 * unit) / 2;
        const qreal rowY = height() - 2.6 * unit;

        // Keys: the home row and the space bar below it, centred under G and H as on a real board.
        static const std::array<QString, 12> homeRow
            = { "A", "S", "D", "F", "G", "H", "J", "K", "L", QStringLiteral("Ö"), QStringLiteral("Ä"), "#" };
        QFont keyFont = font();
        keyFont.setBold(true);
        keyFont.setPixelSize(int(unit * 0.35));
        p.setFont(keyFont);
        for (int i = 0; i < 12; ++i) {
            const QRectF key(left + i * unit + 2, rowY, unit - 4, unit - 4);
            const bool home = (i <= 3) || (i >= 6 && i <= 9);
            p.setPen(QPen(QColor(90, 90, 90), 1.2));
            p.setBrush(home ? QColor(255, 250, 205) : QColor(250, 250, 250));
            p.drawRoundedRect(key, 5, 5);
            p.setPen(Qt::black);
            p.drawText(key.adjusted(0, unit * 0.45, 0, 0), Qt::AlignHCenter | Qt::AlignTop, homeRow[size_t(i)]);
            if (i == 3 || i == 6)
                p.drawLine(QPointF(key.center().x() - unit * 0.12, key.bottom() - unit * 0.15),
                    QPointF(key.center().x() + unit * 0.12, key.bottom() - unit * 0.15));
        }
        const QRectF space(left + 2 * unit + 2, rowY + unit * 1.1, 6 * unit - 4, unit * 0.8);
        p.setPen(QPen(QColor(90, 90, 90), 1.2));
        p.setBrush(QColor(250, 250, 250));
        p.drawRoundedRect(space, 5, 5);

        // The hands mirror each other about the border between G and H.
        drawHand(p, QTransform(unit, 0, 0, unit, left, rowY), unit);
        drawHand(p, QTransform(-unit, 0, 0, unit, left + 10 * unit, rowY), unit);
    }
};

} // namespace

PostureDialog::PostureDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("VORBEREITUNG"));
    setWindowTitle(QStringLiteral("Vorbereitung"));
    auto* layout = new QVBoxLayout(this);
    auto* hint
        = new QLabel(QStringLiteral("Legen Sie Ihre Finger auf die Grundreihe: links auf A S D F, rechts auf J K L Ö.\n"
                                    "Die Daumen ruhen auf der Leertaste; F und J tragen eine kleine Erhebung."),
            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addWidget(new HandsPicture(this), 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
