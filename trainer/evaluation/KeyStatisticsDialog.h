#pragma once
// The per-key statistics "IDB_STAT": every key with data, sorted by the chosen column, with
// the date of the last recorded series; "Alles löschen" empties the file. The file is read
// read-only; a missing one leads to the question whether to create it, and declining closes
// the dialog (cancelledAtSetup tells the caller not to show it).
#include "trainer/core/StatisticsLists.h"
#include "trainer/evaluation/StatisticsListFrame.h"

#include <vector>

class QComboBox;
class QLabel;

class KeyStatisticsDialog : public StatisticsListFrame {
    Q_OBJECT
public:
    // 101 list, 102 date line, 100 sort list, 103 "&Alles löschen", 2 "&Beenden" (control(id)).
    KeyStatisticsDialog(TrainerState& state, QWidget* parent = nullptr);
    bool cancelledAtSetup() const { return setupCancelled; }

private:
    void fillKeyList(int order);
    // False when the rows could not be read; the dialog is then closed when the file was
    // missing and not created.
    bool loadKeyRows();
    void eraseAll();

    std::vector<KeyRow> rows;
    bool setupCancelled = false;
    bool settingUp = true;

    QLabel* dateLine = nullptr;
    QComboBox* sortList = nullptr;
};
