#pragma once
// Builds the text of the next run (lesson parts, finger drill, text-template block), announces
// it and resets what belongs to a new run; shows the evaluation after a complete exercise.
// The running of the text is left to ExerciseSeries.
#include "trainer/core/TextFileDecoding.h"
#include "trainer/exercise/ExerciseEngine.h"

#include <QByteArray>

struct TrainerState;
class ExerciseView;

class ExerciseGenerator {
public:
    ExerciseGenerator(TrainerState& state, ExerciseView& view, ExerciseEngine& engine);

    bool prepareExercise();
    void setLessonSource(LessonSource source) { lessons = std::move(source); }

private:
    bool buildLessonPart();
    bool buildLessonPart1();
    bool buildLessonPart2();
    bool buildLessonPart3();
    bool buildLessonPart4();
    bool buildFingerDrill();
    bool buildTextTemplate();
    // Appends random words of exerciseText (word source A) and secondText (B) until the
    // scratch text reaches the length.
    void fillWithRandomWords(int length);
    QByteArray firstWord() const;
    bool announce();
    void clearExerciseCounters();

    TrainerState& state;
    ExerciseView& view;
    ExerciseEngine& engine;
    LessonSource lessons;
    // How the text just built is to be cleaned: a template read from UTF-8 is Windows-1252 already.
    TextFileDecoding::TextOrigin textOrigin = TextFileDecoding::TextOrigin::legacy;
};
