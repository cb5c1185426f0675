#pragma once
// The lesson-structure dialog "LEK_AUFBAU": the keystroke counts of lesson parts 3 and 4, the
// cursor character in front of the running text and whether a wrong key holds the text.
// Nothing changes before OK; a count outside 50 ... 1500 keeps the dialog open.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
struct TrainerState;

class LessonStructureDialog : public QDialog {
    Q_OBJECT
public:
    explicit LessonStructureDialog(TrainerState& state, QWidget* parent = nullptr);

    // Controls by their identifiers: check box 150, cursor list 151, count fields 100 (lesson part 3),
    // 101 (lesson part 4), 102 (of it from the previous lesson), OK 1, "&Abbrechen" 2.
    QWidget* control(int id) const;

    void accept() override;

private:
    TrainerState& state;
    QCheckBox* noWaitBox = nullptr;
    QComboBox* cursorList = nullptr;
    QLineEdit* countFields[3] = {};
};
