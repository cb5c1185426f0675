#pragma once
// The highscore step after a series (the name prompt for a result that beats the weakest
// entry, the list with the new entry, the file written back) and viewing the list from the
// menu (command 532). "KERTE.DAT" is created only when it is missing; a file that exists
// but cannot be used is reported and never written. Restoring the menus, the caption and
// the counters after a series is left to the main window.
class QWidget;
struct TrainerState;

class HighscoreFeature {
public:
    HighscoreFeature(TrainerState& state, QWidget* owner);

    void runHighscoreStep();
    void openHighscore();

private:
    enum class Occasion { endOfSeries, menu };
    void run(Occasion occasion);

    TrainerState& state;
    QWidget* owner;
};
