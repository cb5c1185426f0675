#include "trainer/lessons/SetupCommands.h"

// Interim: the dialogs arrive with the setup work.
void runLessonCommand(TrainerState&, ExerciseHost&) {}
void runTempoCommand(TrainerState&, ExerciseHost&, ExerciseEngine&) {}
void selectTrainingMethod(TrainerState&, ExerciseHost&, int) {}
