#pragma once
// The statistics in the program: the list commands 528 and 550, and the key results recorded
// at the end of every series. The lesson result is recorded from the evaluation's "&Weiter"
// (the composition root connects the two).
#include "trainer/evaluation/StatisticsFeature.h"
#include "trainer/exercise/FeatureContext.h"

class CommandRouter;

class StatisticsCommands {
public:
    explicit StatisticsCommands(FeatureContext& context);
    void registerCommands(CommandRouter& router);
    void recordLesson() { (void)statistics.recordLesson(); } // reports its own failures

private:
    FeatureContext& context;
    StatisticsFeature statistics;
};
