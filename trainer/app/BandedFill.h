#pragma once
// The painter hands fills taller than a few dozen rows to its worker threads, which then wake
// for every key and every step of the running text. Filled in bands, the same pixels cost no
// thread at all.
#include <QBrush>
#include <QPainter>
#include <QRect>
#include <algorithm>

inline void fillInBands(QPainter& p, const QRect& r, const QBrush& brush)
{
    constexpr int band = 32;
    for (int y = r.top(); y <= r.bottom(); y += band)
        p.fillRect(QRect(r.left(), y, r.width(), std::min(band, r.bottom() + 1 - y)), brush);
}
