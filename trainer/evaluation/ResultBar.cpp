#include "trainer/evaluation/ResultBar.h"

#include <QFontDatabase>
#include <QPainter>
#include <algorithm>
#include <cmath>

ResultBar::ResultBar(QWidget* parent)
    : QWidget(parent)
{
    // The bar covers all of itself, so its repaints leave the dialog underneath alone.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

void ResultBar::setBar(const QColor& colour, double fraction, const QString& text)
{
    barColour = colour;
    barFraction = std::clamp(fraction, 0.0, 1.0);
    barText = text;
    setAccessibleName(text);
    update();
}

int ResultBar::filledWidth() const
{
    return int(std::lround(width() * barFraction));
}

void ResultBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    if (filledWidth() > 0)
        p.fillRect(QRect(0, 0, filledWidth(), height()), barColour);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect textArea = rect().adjusted(5, 3, 0, 0);
    p.drawText(textArea, Qt::AlignLeft | Qt::AlignTop, barText);
    // Black on the dark comparison colours cannot be read, so the letters over them turn white.
    if (filledWidth() > 0 && qGray(barColour.rgb()) < 70) {
        p.setClipRect(QRect(0, 0, filledWidth(), height()));
        p.setPen(Qt::white);
        p.drawText(textArea, Qt::AlignLeft | Qt::AlignTop, barText);
    }
}
