#pragma once
// Reading and writing a whole fixed-size record file: the size is checked before anything is
// used, and a write replaces the file atomically (a temporary file beside it, then a rename),
// so a failure leaves the old file whole. Every failure comes with a German message that
// names the file and the cause; showing it is left to the caller.
#include <QByteArray>
#include <QString>

enum class RecordFileStatus { ok, missing, wrongSize, unreadable, ioError };

struct RecordFileResult {
    RecordFileStatus status = RecordFileStatus::ok;
    QString message; // empty when ok
    bool ok() const { return status == RecordFileStatus::ok; }
};

// Opens the file read-only and reads exactly expectedSize bytes into bytes.
RecordFileResult readRecordFile(const QString& path, qint64 expectedSize, QByteArray& bytes);
// A write-protected file is refused, never replaced behind its protection.
RecordFileResult writeRecordFile(const QString& path, const QByteArray& bytes);
