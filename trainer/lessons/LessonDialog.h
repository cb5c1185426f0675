#pragma once
// The lesson dialog "LEKTIONEN": picks the lesson of the course with a scroll bar, previews
// what the lesson practises and sets whether the home-row picture comes before an exercise.
// It changes lessonNumber while the bar moves; Cancel puts back the lesson it opened with.
#include "trainer/lessons/SetupDialogFrame.h"
#include "trainer/lessons/SetupRules.h"

#include <QByteArray>

class QCheckBox;
class QPlainTextEdit;

class LessonDialog : public SetupDialogFrame {
    Q_OBJECT
public:
    LessonDialog(TrainerState& state, QWidget* parent = nullptr);

    // Controls by their identifiers: 306 bar, 309 field, 310 preview, 150 check box, 1 OK, 2 Cancel.
    bool lessonMissing() const { return missing; }
    QByteArray previewText() const { return preview; }

    // Checks the field and closes only when it names a lesson that can be run.
    void accept() override;
    void done(int result) override;

private:
    void onScroll(ScrollAction action) override;
    void showLesson();
    void buildPreview(int n);

    int16_t lessonAtOpen;
    QByteArray preview;
    bool missing = false;

    QPlainTextEdit* previewBox = nullptr;
    QCheckBox* homeRowBox = nullptr;
};
