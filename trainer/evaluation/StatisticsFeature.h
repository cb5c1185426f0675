#pragma once
// The lesson and per-key statistics as the main window uses them: the two list dialogs
// (commands 528 and 550), recording a lesson when its evaluation closes with "&Weiter", and
// recording the key results when a series ends. Every failure is reported here, in German,
// and leaves the files as they were; the methods return whether something was recorded.
class QWidget;
struct TrainerState;

class StatisticsFeature {
public:
    StatisticsFeature(TrainerState& state, QWidget* owner);

    void openLessonStatistics();
    void openKeyStatistics();
    // The lesson just finished is lessonNumber - 1 (the number has already advanced); other
    // training methods record nothing.
    bool recordLesson();
    // Folds the series' key tallies into the file and stores the date under [LastLek].
    bool recordKeyResults();

private:
    TrainerState& state;
    QWidget* owner;
};
