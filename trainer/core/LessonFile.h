#pragma once
// The lesson file: seven-line lesson records in Windows-1252 with CR LF lines, found by
// position, and the rewrite that stores a user-made lesson. Keeps no state between calls.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <utility>

class QWidget;

struct LessonRecord {
    QByteArray headerLine;
    std::array<QByteArray, 4> descriptionLines;
    QByteArray firstText;
    QByteArray secondText;
};

struct LessonTexts {
    QByteArray firstText;
    QByteArray secondText;
};

enum class StoreResult {
    stored,
    fixedLesson,        // n <= 20: nothing done
    predecessorMissing, // lesson n - 1 missing: file unchanged
    failed,             // an I/O failure, already reported to the user: file unchanged
};

inline constexpr int lessonLineRoom = 2000;
// Lessons 1 to 20 are the shipped course; the editor stores lessons from 21 on.
inline constexpr int fixedLessonCount = 20;
// The new lesson file is written under this name beside the old one, then renamed over it.
inline constexpr char lessonTempFileName[] = "FINGRAFO.~at";

// Nothing when lesson n is missing (or the file cannot be read).
std::optional<LessonRecord> readLessonRecord(const QString& lessonFilePath, int n);
// Empty texts where the lines do not exist; no existence test.
LessonTexts readLessonTexts(const QString& lessonFilePath, int n);
QByteArray keyIntroductionText(const LessonRecord& record);
QByteArray keyConsolidationText(const LessonRecord& record);
// Left and right description boxes of the lesson editor.
std::pair<QByteArray, QByteArray> editorSummaryTexts(const LessonRecord& record);
// Rewrites the file through "FINGRAFO.~at" beside it; an I/O failure is shown to the user
// (owner of the message box) and leaves the lesson file as it was.
StoreResult storeOwnLesson(const QString& lessonFilePath, int n, const QByteArray& firstText,
                           const QByteArray& secondText, QWidget* owner = nullptr);
