#pragma once
// The frame the two statistics dialogs share: column headings over a list of fixed-width
// lines (101), room for the dialog's own rows, and the row with "&Alles löschen" (103) and
// "&Beenden" (2, the default) between two keyboard pictures. Erasing asks first and reports a
// failed write.
#include <QDialog>
#include <functional>

class ColumnHeadings;
class QListWidget;
class QPushButton;
class QVBoxLayout;
struct RecordFileResult;
struct TrainerState;

class StatisticsListFrame : public QDialog {
    Q_OBJECT
public:
    QWidget* control(int id) const;

protected:
    // lineChars: the width of a list line in characters; visibleLines: the least list height.
    StatisticsListFrame(TrainerState& state, const QString& name, const QString& title, int lineChars,
        int visibleLines, QWidget* parent);

    // A row below the list; focusWidget takes its turn between the list and the buttons.
    void addRow(QWidget* row, QWidget* focusWidget);
    // Asks whether to set everything to zero, then makes the file afresh with createFresh.
    // False when the learner declined or the write failed (the failure is reported).
    bool eraseConfirmed(const std::function<RecordFileResult()>& createFresh);
    void reportError(const QString& message);

    static constexpr int errorBeep = 20;

    TrainerState& state;
    QListWidget* list = nullptr;
    ColumnHeadings* headings = nullptr;
    QPushButton* eraseButton = nullptr;
    QPushButton* closeButton = nullptr;

private:
    QVBoxLayout* layout = nullptr;
};
