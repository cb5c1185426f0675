#pragma once
// Draws a chart model into the client area of a chart control, frame included: the pixel
// layout (label column, 40 or 70 columns, text lines measured by the height of "I") follows
// the painter's font, so the same model fits any size and device pixel ratio.
#include "trainer/evaluation/ChartModel.h"

#include <QRect>
#include <vector>

class QFont;
class QPainter;

// Where the bars of the key chart stand for a client area and the chart's default font: the
// pixels each covers, outline included. An empty list when the area is too small for bars.
struct KeyChartBar {
    int column = 0;
    QRect rect;
};
struct KeyChartBars {
    std::vector<KeyChartBar> error;
    std::vector<KeyChartBar> time;
};
KeyChartBars keyChartBars(const KeyChartModel& model, const QRect& client, const QFont& font);

// The proportional font of the key labels and finger names, a little smaller than font.
QFont chartLabelFont(const QFont& font);

// The client width at which the finger names fit under the columns in the label font.
int keyChartMinimumWidth(const QFont& font);

void drawKeyChart(QPainter& painter, const QRect& client, const KeyChartModel& model);
void drawLessonChart(QPainter& painter, const QRect& client, const LessonChartModel& model);
