#pragma once
// The lesson dialog "LEKTIONEN": picks the lesson of the course with a scroll bar, previews
// what the lesson practises and sets whether the home-row picture comes before an exercise.
// It changes lessonNumber while the bar moves; Cancel puts back the lesson it opened with.
#include "trainer/lessons/SetupRules.h"

#include <QByteArray>
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
struct TrainerState;

class LessonDialog : public QDialog {
    Q_OBJECT
public:
    LessonDialog(TrainerState& state, QWidget* parent = nullptr);

    // Controls by their identifiers: 306 bar, 309 field, 310 preview, 150 check box, 1 OK, 2 Cancel.
    QWidget* control(int id) const;
    bool lessonMissing() const { return missing; }
    QByteArray previewText() const { return preview; }

    // Checks the field and closes only when it names a lesson that can be run.
    void accept() override;
    void done(int result) override;

private:
    void onScrollAction(int sliderAction);
    void showLesson();
    void buildPreview(int n);

    TrainerState& state;
    int16_t lessonAtOpen;
    QByteArray preview;
    bool missing = false;

    QScrollBar* lessonBar = nullptr;
    QLineEdit* numberField = nullptr;
    QPlainTextEdit* previewBox = nullptr;
    QCheckBox* homeRowBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
