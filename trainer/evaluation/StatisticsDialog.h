#pragma once
// The lesson statistics "STATISTIK": lessons 1 to 70 with their last and average results,
// read from the file read-only, and "Alles löschen" to start the file afresh. A missing file
// leads to the question whether to create it; a file that exists but cannot be used is
// reported and left alone.
#include "trainer/evaluation/StatisticsListFrame.h"

class StatisticsDialog : public StatisticsListFrame {
    Q_OBJECT
public:
    // 101 list, 103 "&Alles löschen", 2 "&Beenden" (control(id)).
    StatisticsDialog(TrainerState& state, QWidget* parent = nullptr);

private:
    void setup();
    // False when the list was not filled from the file.
    bool fillList();
    void eraseAll();
};
