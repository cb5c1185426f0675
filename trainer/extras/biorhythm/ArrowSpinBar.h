#pragma once
// A spin bar of two arrows and nothing else: each press (or auto-repeat) reports one step up
// or down; the owner decides what the step does to the field beside it.
#include <QWidget>

class QToolButton;

class ArrowSpinBar : public QWidget {
    Q_OBJECT
public:
    explicit ArrowSpinBar(QWidget* parent = nullptr);
    void stepUp() { emit stepped(1); }
    void stepDown() { emit stepped(-1); }

signals:
    void stepped(int direction); // +1 up, -1 down

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* upButton = nullptr;
    QToolButton* downButton = nullptr;
};
