#pragma once
// What the evaluation asks of features that come with their own subsystems: recording the
// finished lesson in the lesson statistics, and drawing the per-key chart into the comment area.
// Both do nothing until their feature sets them.
#include "trainer/evaluation/EvaluationValues.h"

#include <functional>

class QPainter;
class QRect;

struct EvaluationHooks {
    // Called by "Weiter" in the lesson method, after the dialog has closed.
    std::function<void()> recordLesson = [] {};
    // Draws the chart of the scope into the client area of control 109; the frame is drawn.
    std::function<void(QPainter&, const QRect&, EvaluationScope)> drawKeyChart
        = [](QPainter&, const QRect&, EvaluationScope) {};
};
