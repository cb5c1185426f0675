#pragma once
// The charts in the program: the dialog "GRAFIK" (551), and the per-key chart that the
// evaluation draws into its comment area from the running tallies (the composition root
// hands drawEvaluationKeyChart to the evaluation's hooks).
#include "trainer/evaluation/EvaluationValues.h"
#include "trainer/exercise/FeatureContext.h"

class CommandRouter;
class QPainter;
class QRect;

class ChartCommands {
public:
    explicit ChartCommands(FeatureContext& context);
    void registerCommands(CommandRouter& router);

    // The exercise just finished or the series since Start, into the client area of control 109.
    void drawEvaluationKeyChart(QPainter& painter, const QRect& client, EvaluationScope scope) const;

private:
    FeatureContext& context;
};
