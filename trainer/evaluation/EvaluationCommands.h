#pragma once
// The evaluation in the program: after each complete exercise the dialog "AUSWERTUNG" decides
// whether the series goes on. What it needs of other features (recording the lesson, drawing
// the key chart) is set by the composition root in `evaluationHooks`.
#include "trainer/evaluation/EvaluationHooks.h"
#include "trainer/exercise/FeatureContext.h"

class CommandRouter;

class EvaluationCommands {
public:
    explicit EvaluationCommands(FeatureContext& context);
    void registerCommands(CommandRouter& router);

    EvaluationHooks evaluationHooks;

private:
    FeatureContext& context;
};
