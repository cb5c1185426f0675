#pragma once
// The fixed numbers by which the trainer addresses its commands, controls and timers. Each
// number is written here once; everything else names it. Keystrokes reach the window as
// commands 8 ... 255 (the key's character code), which is why those are not listed.
#include <type_traits>

enum class CommandId : int {
    start = 501,
    quit = 502,
    lessons = 511,
    fingerDrill = 512,
    textTemplate = 513,
    dictation = 515,
    tempo = 521,
    fontColour = 522,
    sound = 523,
    saveSettings = 525,
    systemKeyboard = 526,
    characterTable = 527,
    lessonStatistics = 528,
    fingerMap = 529,
    lessonEditor = 531,
    highscore = 532,
    demo = 533,
    piano = 534,
    hangmanStart = 535,
    studio = 536,
    biorhythm = 537,
    hangmanRules = 538,
    hangmanWords = 539,
    helpIndex = 541,
    helpUsage = 542,
    helpCorrespondence = 543,
    helpTips = 544,
    about = 546,
    helpIntroduction = 547,
    keyStatistics = 550,
    charts = 551,
    lessonStructure = 552,
};

// Controls of the main window; the key buttons carry their character codes instead.
enum class ControlId : int {
    spaceBar = 32,
    statusFields = 300, // the box around the value fields
    correctField = 301,
    wrongField = 302,
    errorRateField = 303,
    kpmField = 304,
    tempoField = 305,
    lessonField = 306,
    runningText = 400,
    leftField = 401,
    rightField = 402,
};

enum class TimerId : int {
    runningText = 100,
    clock = 102,
};

// Status-line fields.
enum class StatusField : int { date = 1, clock = 2, text = 3 };

template <typename E>
constexpr int idOf(E e)
    requires std::is_enum_v<E>
{
    return static_cast<int>(e);
}

inline constexpr int firstKeyCommand = 0;
inline constexpr int lastKeyCommand = 255;
