#pragma once
// The tempo dialog "TEMPO": sets the period of the running text with a scroll bar or a
// typed tempo number, names the typist class of that speed and switches the automatic tempo.
// The bar changes tempoPeriod at once; Cancel puts back the period it opened with.
#include "trainer/lessons/SetupDialogFrame.h"
#include "trainer/lessons/SetupRules.h"

class QCheckBox;
class QLabel;

class TempoDialog : public SetupDialogFrame {
    Q_OBJECT
public:
    TempoDialog(TrainerState& state, QWidget* parent = nullptr);

    // Controls by their identifiers: 306 bar, 308 field, 307 class label, 101 check box, 1 OK, 2 Cancel.

    // Takes the check box and the typed tempo number; stays open when the field holds no number.
    void accept() override;
    void done(int result) override;

private:
    void onScroll(ScrollAction action) override;
    void showTempo();

    int16_t periodAtOpen;

    QLabel* classLabel = nullptr;
    QCheckBox* autoTempoBox = nullptr;
};
