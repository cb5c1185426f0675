#pragma once
// The comment below the figures of the evaluation: a praise or reproach by the error rate,
// a sentence on the errors, one on the speed, and a closing tip (posture and gymnastics,
// a tempo recommendation or a remark on uneven typing). Sentences come from fixed tables;
// the random picks are drawn from the trainer's one generator in a fixed order, so a seeded
// generator gives a known comment. Drawing the text is left to the dialog.
#include <QString>
#include <array>
#include <cstdint>

class RandomGenerator;
struct TrainerState;

struct CommentInputs {
    int64_t exerciseCorrect = 0;
    int64_t exerciseWrong = 0;
    int64_t seriesCorrect = 0;
    uint32_t seriesTypingTime = 0;
    int tempoPeriod = 410;
    int adaptiveOffset = 0;
    std::array<int32_t, 256> averageTime {}; // mean typing time per character code, 32 ... 255 used

    static CommentInputs fromState(const TrainerState& state);
};

// The comment text; lines end with a carriage return. Without keystrokes in the exercise the
// praise and the error sentence are left out, without series time the speed sentence; the
// random draws are made all the same, so the order of the draws never changes.
QString composeComment(const CommentInputs& inputs, RandomGenerator& random);
