#pragma once
// The chart control (109) of the chart dialog: keeps the model of the chart it shows and
// paints it whenever asked, so a window passing over it or a resize never loses the drawing.
#include "trainer/evaluation/ChartModel.h"

#include <QWidget>

class ChartArea : public QWidget {
    Q_OBJECT
public:
    enum class Kind { keys, lessons };

    explicit ChartArea(QWidget* parent = nullptr);

    void showKeyChart(KeyChartModel model);
    void showLessonChart(LessonChartModel model);
    Kind kind() const { return shown; }
    const KeyChartModel& keyChart() const { return keys; }
    const LessonChartModel& lessonChart() const { return lessons; }

    // The client area inside the two-pixel frame.
    QRect clientArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind shown = Kind::keys;
    KeyChartModel keys;
    LessonChartModel lessons;
};
