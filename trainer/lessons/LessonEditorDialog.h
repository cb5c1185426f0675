#pragma once
// The lesson editor "NEUELEKTION": browses the lessons of the lesson file with a scroll bar,
// shows their descriptions and practice lines, and stores the learner's own practice lines as
// lesson 21 or later. The bar moves lessonNumber itself, so the lesson shown stays chosen
// after the dialog closes, whichever way it closes.
#include "trainer/lessons/SetupDialogFrame.h"

#include <QByteArray>

class QLabel;
class QPlainTextEdit;

class LessonEditorDialog : public SetupDialogFrame {
    Q_OBJECT
public:
    explicit LessonEditorDialog(TrainerState& state, QWidget* parent = nullptr);

    // Controls by their identifiers: 306 bar, 309 lesson, 310 / 311 descriptions, 140 / 141
    // practice lines, 305 letter count, 1 "&Speichern", 2 "&Abbrechen".

    // A typed text as the one line of the lesson file it becomes: Windows-1252 bytes, no line
    // breaks or other control characters, at most 999 bytes.
    static QByteArray lessonLine(const QString& typed);

    // Stores the two fields as lesson lessonNumber; closes only when the lesson was stored.
    void accept() override;

private:
    void onScroll(ScrollAction action) override;
    void showLesson();

    QLabel* leftBox = nullptr;
    QLabel* rightBox = nullptr;
    QPlainTextEdit* firstField = nullptr;
    QPlainTextEdit* secondField = nullptr;
    QLabel* letterCount = nullptr;
};
