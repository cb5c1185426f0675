/*
 * Draws a row of texts at positions derived from the widget's current width, or a single label at
 * its left edge. The positions are worked out anew on each paint, so resizing needs no stored
 * state.
 */
#include "trainer/evaluation/BarScale.h"

#include <QPainter>
#include <cmath>

BarScale::BarScale(Kind kind, QWidget* parent)
    : QWidget(parent)
    , scaleKind(kind)
{
    if (kind == Kind::label)
        setAccessibleName(QStringLiteral("Zum Vergleich"));
}

QList<QPair<int, QString>> BarScale::marks() const
{
    QList<QPair<int, QString>> m;
    const double w = width();
    switch (scaleKind) {
    case Kind::speed:
        // At width 200 the marks fall at 0, 50, 100 and 150; the right edge stands for 400 and has
        // no mark.
        for (int i = 0; i < 4; ++i)
            m.append({ int(std::lround(w * i / 4)), QString::number(i * 100) });
        break;
    case Kind::percent:
        for (int i = 0; i < 5; ++i)
            m.append({ int(std::lround(w * i / 5)), QString::number(i) + QLatin1Char('%') });
        break;
    case Kind::label:
        m.append({ 0, QStringLiteral("Zum Vergleich") });
        break;
    }
    return m;
}

QSize BarScale::sizeHint() const
{
    const QFontMetrics fm(font());
    const int w = scaleKind == Kind::label ? fm.horizontalAdvance(QStringLiteral("Zum Vergleich")) + 2 : 0;
    return { w, fm.height() };
}

void BarScale::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    // drawText takes the baseline, so the ascent puts the text's top at the widget's edge.
    for (const auto& [x, text] : marks())
        p.drawText(QPoint(x, p.fontMetrics().ascent()), text);
}
