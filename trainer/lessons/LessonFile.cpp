/*
 * Gives fixed answers without touching a file: no record for any lesson, empty texts and a failed
 * store, so callers take their branch for a missing lesson.
 */
#include "trainer/lessons/LessonFile.h"

// Interim: no lessons until the reader arrives.
std::optional<LessonRecord> readLessonRecord(const QString&, int) { return std::nullopt; }
LessonTexts readLessonTexts(const QString&, int) { return {}; }
QByteArray keyIntroductionText(const LessonRecord&) { return {}; }
QByteArray keyConsolidationText(const LessonRecord&) { return {}; }
std::pair<QByteArray, QByteArray> editorSummaryTexts(const LessonRecord&) { return {}; }
StoreResult storeOwnLesson(const QString&, int, const QByteArray&, const QByteArray&, QWidget*)
{
    return StoreResult::failed;
}
