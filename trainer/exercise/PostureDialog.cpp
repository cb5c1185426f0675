#include "trainer/exercise/PostureDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace {

// Draws the home row of a keyboard and two hands whose fingertips rest on A S D F and J K L Ö,
// the thumbs over the space bar; the two guide keys F and J carry their little bump.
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

        // Keys: the home row and the space bar below it.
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
        const QRectF space(left + 3 * unit, rowY + unit * 1.1, 6 * unit, unit * 0.8);
        p.setPen(QPen(QColor(90, 90, 90), 1.2));
        p.setBrush(QColor(250, 250, 250));
        p.drawRoundedRect(space, 5, 5);

        drawHand(p, left, rowY, unit, Side::left);
        drawHand(p, left, rowY, unit, Side::right);
    }

private:
    enum class Side { left, right };

    static void drawHand(QPainter& p, qreal left, qreal rowY, qreal unit, Side side)
    {
        const QColor skin(241, 194, 150);
        const QPen outline(QColor(150, 100, 70), 1.6);
        // Fingertip columns: little, ring, middle, index on A S D F or Ö L K J.
        const std::array<int, 4> columns
            = side == Side::left ? std::array<int, 4> { 0, 1, 2, 3 } : std::array<int, 4> { 9, 8, 7, 6 };
        const std::array<qreal, 4> reach = { 1.7, 2.15, 2.35, 2.1 }; // finger lengths in key units
        const qreal palmCentreX = left + (side == Side::left ? 1.9 : 8.1) * unit;
        const qreal palmTop = rowY - 1.35 * unit;
        QPainterPath hand;
        hand.addRoundedRect(
            QRectF(palmCentreX - 1.55 * unit, palmTop - 2.1 * unit, 3.1 * unit, 2.3 * unit), unit * 0.6, unit * 0.6);
        for (size_t i = 0; i < 4; ++i) {
            const qreal tipX = left + columns[i] * unit + unit / 2;
            const qreal tipY = rowY + unit * 0.25;
            const qreal fingerWidth = unit * (i == 0 ? 0.5 : 0.6);
            QPainterPath finger;
            finger.addRoundedRect(QRectF(tipX - fingerWidth / 2, tipY - reach[i] * unit, fingerWidth, reach[i] * unit),
                fingerWidth / 2, fingerWidth / 2);
            hand = hand.united(finger);
        }
        // The thumb leaves the inner edge of the palm and rests on the space bar, beside G or H.
        const qreal s = side == Side::left ? 1.0 : -1.0;
        QPainterPath thumb;
        thumb.moveTo(palmCentreX + s * 1.45 * unit, palmTop - 1.0 * unit);
        thumb.quadTo(
            palmCentreX + s * 2.7 * unit, palmTop - 0.6 * unit, palmCentreX + s * 2.75 * unit, rowY + 1.45 * unit);
        thumb.lineTo(palmCentreX + s * 2.2 * unit, rowY + 1.45 * unit);
        thumb.quadTo(
            palmCentreX + s * 2.1 * unit, palmTop + 0.2 * unit, palmCentreX + s * 1.0 * unit, palmTop + 0.1 * unit);
        thumb.closeSubpath();
        hand = hand.united(thumb);
        p.setPen(outline);
        p.setBrush(skin);
        p.drawPath(hand);
        // Fingernails hint at the tips that touch the keys.
        p.setBrush(QColor(250, 222, 205));
        for (size_t i = 0; i < 4; ++i) {
            const qreal tipX = left + columns[i] * unit + unit / 2;
            p.drawEllipse(QPointF(tipX, rowY + unit * 0.05), unit * 0.13, unit * 0.1);
        }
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
