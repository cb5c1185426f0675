#pragma once
// The frame the lesson, tempo and lesson editor dialogs share: a scroll bar between two end
// labels, a number field with its label, room for the dialog's own rows, and the OK / Cancel
// row. The lesson and the tempo dialog refuse a bad entry the same way.
#include "platform/ScrollAction.h"

#include <QDialog>
#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QVBoxLayout;
struct TrainerState;

class SetupDialogFrame : public QDialog {
    Q_OBJECT
public:
    QWidget* control(int id) const;

protected:
    struct Bar {
        const char* lowEnd; // label left of the bar
        const char* highEnd; // label right of it
        const char* name; // accessible name of the bar
        int minimum;
        int maximum;
        int barId;
        int fieldId;
        const char* fieldLabel;
    };
    SetupDialogFrame(TrainerState& state, const Bar& bar, QWidget* parent);

    // The dialog's own widgets: beside the number field, then rows below it. finish() puts the
    // button row last and chains the tab order bar, field, own widgets, OK, Cancel.
    void addBesideField(QWidget* widget, int stretch);
    void addRow(QWidget* widget);
    void finish(std::initializer_list<QWidget*> ownWidgets);

    static constexpr int entryErrorBeep = 20;

    // Beeps, tells the learner what is wrong and puts the cursor into the number field.
    void refuseEntry(const QString& text);
    virtual void onScroll(ScrollAction action) = 0;

    TrainerState& state;
    QScrollBar* bar = nullptr;
    QLineEdit* numberField = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    QHBoxLayout* numberRow = nullptr;
    QVBoxLayout* layout = nullptr;
};
