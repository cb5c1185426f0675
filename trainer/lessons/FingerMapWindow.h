#pragma once
// The finger map "TASTATUR": a small modeless window with one button per finger. Clicking a
// finger makes that finger's keys blink on the on-screen keyboard and names them in the
// running-text strip. While it is open fingerMapOpen is set, so no exercise starts. However it
// closes (its close box, Esc, the menu command, the main menu being opened) it releases every
// key it lit.
#include <QDialog>
#include <QTimer>
#include <vector>

class ExerciseView;
class QButtonGroup;
class QPushButton;
struct TrainerState;

class FingerMapWindow : public QDialog {
    Q_OBJECT
public:
    // One finger: its button, the key buttons of the main window it lights and its text.
    struct Finger {
        int buttonId;
        const char* label;
        std::vector<int> keys;
        const char* text;
    };
    static const std::vector<Finger>& fingers();

    static constexpr int blinkPeriodMs = 100;

    // Sets fingerMapOpen and starts blinking; the window shows itself when the caller shows it.
    FingerMapWindow(TrainerState& state, ExerciseView& view, QWidget* parent = nullptr);

    QWidget* control(int id) const;
    // The finger button last clicked, 0 while none was.
    int selectedFinger() const { return selected; }
    bool isBlinking() const { return blinkTimer.isActive(); }

    // Clears fingerMapOpen, stops the blinking, releases the lit keys and destroys the window
    // (later, from the event loop). Calling it again does nothing.
    void closeMap();

    // One tick of the blink timer.
    void blink();

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fingerClicked(int buttonId);
    void lightFinger(int buttonId, bool on);
    void showFingerText(const QString& text);

    TrainerState& state;
    ExerciseView& view;
    QTimer blinkTimer;
    QButtonGroup* buttons = nullptr;
    int selected = 0;
    bool blinkOn = false;
    bool showText = false;
    bool closed = false;
};
