#pragma once
// The state every subsystem shares, owned by TrainerWindow for the whole run of the program.
// Texts of exercises and lessons are Windows-1252 bytes; see platform/Codepage.h for the edge.
#include "trainer/core/Settings.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

enum class TrainingMethod : uint8_t { lessons = 1, fingerDrill = 2, textTemplate = 3 };

// The status-line text that names the method while nothing else is shown there.
inline QString methodLabel(TrainingMethod method)
{
    switch (method) {
    case TrainingMethod::fingerDrill:
        return QStringLiteral("Trainingsmethode : Finger");
    case TrainingMethod::textTemplate:
        return QStringLiteral("Trainingsmethode : Textvorlage");
    case TrainingMethod::lessons:
        break;
    }
    return QStringLiteral("Trainingsmethode : Lektionen");
}

// Counts and mean typing time of one character; same fields as the key-statistics record.
struct KeyTally {
    int16_t exerciseHits = 0;
    int16_t exerciseMisses = 0;
    int32_t averageTime = 0;
    int32_t seriesHits = 0;
    int32_t seriesMisses = 0;
    int32_t earlierAverageTime = 0;
};

struct FingerDrillSettings {
    std::array<bool, 11> selectedFingers{}; // 1 ... 10; index 0 unused
    bool includeDigits = false;
    int16_t spacing = 3;      // characters between blanks
    int16_t drillLength = 300;
};

inline constexpr int errorListSlots = 50;
inline constexpr int exerciseTextRoom = 2000;
inline constexpr int pendingTextRoom = 902;

// Members of the running exercise: texts, positions, counters and clocks.
struct ExerciseState {
    QByteArray exerciseText;  // the run's text followed by 100 '_'
    QByteArray secondText;
    QByteArray pendingText;   // entered the strip, not yet typed
    QByteArray introText;
    QByteArray consolidationText;
    QByteArray scratchText;
    int16_t textLength = 0;
    int16_t feedIndex = 0;
    int16_t fillPercent = 0;
    int16_t overflowSlowdown = 0;
    int16_t adaptiveOffset = 0;
    uint32_t trafficLight = 0;   // 0x00BBGGRR
    uint8_t nextPart = 1;        // 1 ... 4, 5 = lesson complete
    int16_t lessonAtStart = 1;

    uint32_t startTick = 0;
    uint32_t endTime = 0;
    uint32_t seriesTypingTime = 0;
    uint32_t pauseTotal = 0;
    uint32_t pauseSinceKey = 0;
    uint32_t pauseStartTick = 0;
    uint32_t lastKeyTick = 0;

    int16_t partCorrect = 0;
    int16_t partWrong = 0;
    int32_t exerciseCorrect = 0;
    int32_t exerciseWrong = 0;
    int32_t seriesCorrect = 0;
    int32_t seriesWrong = 0;
    int32_t seriesKeystrokes = 0;
    std::array<int16_t, errorListSlots + 1> errorList = filledErrorList(); // slots 1 ... 50
    int16_t errorCount = 1;

    std::array<KeyTally, 256> keyTally{}; // codes 32 ... 255 used

    static constexpr std::array<int16_t, errorListSlots + 1> filledErrorList()
    {
        std::array<int16_t, errorListSlots + 1> a{};
        for (auto& v : a) v = -1;
        return a;
    }
};

struct TrainerState {
    TrainingMethod method = TrainingMethod::lessons;
    int16_t lessonNumber = 1;
    int16_t points = 0;

    bool exerciseRunning = false;
    bool demoRunning = false;
    bool hangmanRunning = false;
    bool pianoMode = false;
    bool studioMode = false;
    bool fingerMapOpen = false;
    bool dictationMode = false;
    bool shiftHeld = false;

    uint8_t clickMode = 1;     // in effect; returns to settings.configuredClickMode
    int16_t clickCounter = 0;
    int16_t tempoBeforeDictation = 410; // what the save command stores while dictating

    Settings settings;
    ExerciseState ex;
    FingerDrillSettings drill;
    QString templatePath;      // absolute path of the text file of the text-template method

    QString methodText = methodLabel(TrainingMethod::lessons);
    QString currentUser;       // empty while no user is chosen
    QString programDir;        // with a trailing '/'
    QString lessonFilePath;
    QString settingsPath;
    QString lessonStatsPath;
    QString keyStatsPath;

    int16_t tempoNumber() const { return static_cast<int16_t>(101 - settings.tempoPeriod / 10); }
};
