/*
 * Keeps one model for each of two charts and paints the kind shown last. Each show method replaces
 * its own model, switches the kind and requests a repaint, which draws inside the frame.
 */
#include "trainer/evaluation/ChartArea.h"

#include "trainer/evaluation/ChartPainter.h"

#include <QPainter>

namespace {
constexpr int frameWidth = 2;
} // namespace

// Both models start from empty data, so a paint before the first show call has something to draw.
ChartArea::ChartArea(QWidget* parent)
    : QWidget(parent)
    , keys(buildKeyChart(KeySource {}, QString()))
    , lessons(buildLessonChart(LessonStatsFile::emptyRecords(), StoredScope::average))
{
    // The frame covers the whole control; the dialog below need not paint when it changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChartArea::showKeyChart(KeyChartModel model)
{
    keys = std::move(model);
    shown = Kind::keys;
    update();
}

void ChartArea::showLessonChart(LessonChartModel model)
{
    lessons = std::move(model);
    shown = Kind::lessons;
    update();
}

QRect ChartArea::clientArea() const
{
    // A 100 x 60 widget leaves 96 x 56 starting at (2, 2).
    return rect().adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
}

void ChartArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (shown == Kind::keys)
        drawKeyChart(p, clientArea(), keys);
    else
        drawLessonChart(p, clientArea(), lessons);
}
