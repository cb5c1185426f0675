#pragma once
// The finger-drill dialog "FINGER": which fingers the drill practises, whether their digit keys
// join in, how many characters stand between blanks and how long one drill is. OK takes the
// choices into FingerDrillSettings only when a finger is ticked; Cancel puts back what the dialog
// opened with, even after a refused OK.
#include "trainer/core/TrainerState.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;

class FingerDialog : public QDialog {
    Q_OBJECT
public:
    FingerDialog(TrainerState& state, QWidget* parent = nullptr);

    // Controls by their identifiers: 121 ... 130 fingers 1 ... 10, 136 digits, 131 spacing,
    // 134 drill length, 1 OK, 2 Cancel, 135 Info.
    QWidget* control(int id) const;

    // The fields as the drill keeps them, in 16 bits: a spacing below 1 or too large for 16 bits
    // means "no blanks" (10000); a length below 1 becomes 1 and one too large stops at 32767.
    static int16_t spacingFromEntry(const QString& text);
    static int16_t drillLengthFromEntry(const QString& text);

    void accept() override;
    void done(int result) override;

private:
    void showInfo();

    TrainerState& state;
    FingerDrillSettings drillAtOpen;
    std::array<QCheckBox*, 11> fingerBoxes {}; // 1 ... 10
    QCheckBox* digitsBox = nullptr;
    QLineEdit* spacingField = nullptr;
    QLineEdit* lengthField = nullptr;
};
