#pragma once
// The evaluation "AUSWERTUNG" after every finished exercise: correct and wrong keystrokes, time,
// tempo, rating word, error and speed bars beside their comparison, and the comment. Two
// buttons switch between the exercise and the series since Start and draw the per-key chart.
// Closes with 1 (go on), 116 (repeat the lesson) or 2 (stop; also Esc and the window's close);
// what follows each of them is runEvaluation's business.
#include "trainer/evaluation/EvaluationHooks.h"
#include "trainer/evaluation/EvaluationValues.h"

#include <QDialog>

class BarScale;
class CommentArea;
class QLabel;
class QPushButton;
class RandomGenerator;
class ResultBar;
class TypeAheadGuard;
struct TrainerState;

class EvaluationDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int goOn = 1;
    static constexpr int stop = 2;
    static constexpr int repeatLesson = 116;

    // Composes the comment once, with draws from random, for as long as the dialog lives.
    EvaluationDialog(
        const TrainerState& state, RandomGenerator& random, EvaluationHooks hooks, QWidget* parent = nullptr);
    ~EvaluationDialog() override;

    // Controls by identifier: 100 ... 109, 112 ... 115, buttons 1, 116, 110, 117, 2.
    QWidget* control(int id) const;
    EvaluationScope scope() const { return seriesScope ? EvaluationScope::series : EvaluationScope::exercise; }
    const QString& comment() const;
    bool keyChartShown() const;
    bool dropsKeysNow() const;

    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onContinue();
    void onScopeButton(QPushButton* button, bool series);
    void fillEvaluation();
    int dialogUnitsX(int units) const;
    int dialogUnitsY(int units) const;

    const TrainerState& state;
    EvaluationHooks hooks;
    EvaluationValues values;
    bool seriesScope = false;
    TypeAheadGuard* typeAhead = nullptr;

    QLabel* correctValue = nullptr;
    QLabel* wrongValue = nullptr;
    QLabel* timeValue = nullptr;
    QLabel* tempoValue = nullptr;
    QLabel* ratingValue = nullptr;
    ResultBar* errorBar = nullptr;
    ResultBar* errorComparison = nullptr;
    ResultBar* speedBar = nullptr;
    ResultBar* speedComparison = nullptr;
    CommentArea* commentArea = nullptr;
    QPushButton* continueButton = nullptr;
    QPushButton* repeatButton = nullptr;
    QPushButton* seriesButton = nullptr;
    QPushButton* exerciseButton = nullptr;
    QPushButton* stopButton = nullptr;
};
