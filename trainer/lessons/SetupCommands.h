#pragma once
// The setup commands of the menu "&Trainiere" and the tempo command, as the main window calls them.
#include "trainer/core/Ids.h"

struct TrainerState;
class ExerciseView;
class ExerciseEngine;

// Command 511: the lesson dialog; after OK selectTrainingMethod(511).
void runLessonCommand(TrainerState& state, ExerciseView& view);
// Command 521 / F2: the tempo dialog, pausing a running exercise around it.
void runTempoCommand(TrainerState& state, ExerciseView& view, ExerciseEngine& engine);
// Commands 511, 512, 513, 515: switches the method (check marks, method text, fields) and starts.
void selectTrainingMethod(TrainerState& state, ExerciseView& view, CommandId menuItem);
