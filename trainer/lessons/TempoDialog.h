#pragma once
// The tempo dialog "TEMPO": sets the period of the running text with a scroll bar or a
// typed tempo number, names the typist class of that speed and switches the automatic tempo.
// The bar changes tempoPeriod at once; Cancel puts back the period it opened with.
#include "trainer/lessons/SetupRules.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
struct TrainerState;

class TempoDialog : public QDialog {
    Q_OBJECT
public:
    TempoDialog(TrainerState& state, QWidget* parent = nullptr);

    // Controls by their identifiers: 306 bar, 308 field, 307 class label, 101 check box, 1 OK, 2 Cancel.
    QWidget* control(int id) const;

    // Takes the check box and the typed tempo number; stays open when the field holds no number.
    void accept() override;
    void done(int result) override;

private:
    void onScrollAction(int sliderAction);
    void showTempo();

    TrainerState& state;
    int16_t periodAtOpen;

    QScrollBar* tempoBar = nullptr;
    QLineEdit* numberField = nullptr;
    QLabel* classLabel = nullptr;
    QCheckBox* autoTempoBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
