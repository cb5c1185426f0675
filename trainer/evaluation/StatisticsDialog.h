#pragma once
// The lesson statistics "STATISTIK": lessons 1 to 70 with their last and average results,
// read from the file read-only, and "Alles löschen" to start the file afresh. A missing file
// leads to the question whether to create it; a file that exists but cannot be used is
// reported and left alone.
#include <QDialog>

class QListWidget;
class QPushButton;
struct TrainerState;

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    StatisticsDialog(TrainerState& state, QWidget* parent = nullptr);

    // 101 list, 103 "&Alles löschen", 2 "&Beenden".
    QWidget* control(int id) const;

private:
    void setup();
    // False when the list was not filled from the file.
    bool fillList();
    void eraseAll();

    TrainerState& state;
    QListWidget* list = nullptr;
    QPushButton* eraseButton = nullptr;
    QPushButton* closeButton = nullptr;
};
