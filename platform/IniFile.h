#pragma once
// One key at a time, for the places that read or write a single setting at once; each call
// reads (and a write replaces) the whole file through IniDocument, whose rules apply.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace platform {

int32_t readIniInt(const QByteArray& section, const QByteArray& key, int32_t fallback, const QString& path);
// bufferSize counts the terminator as the old buffers did: at most bufferSize - 1 bytes come back.
QByteArray readIniString(
    const QByteArray& section, const QByteArray& key, const QByteArray& fallback, int bufferSize, const QString& path);
// Returns false when the file could not be written; the old file then stays as it was.
[[nodiscard]] bool writeIniString(const QByteArray& section, const QByteArray& key, const QByteArray& value, const QString& path);

// The keys of one section in file order (the first spelling of each); empty when the file or
// section is missing.
QList<QByteArray> readIniKeys(const QByteArray& section, const QString& path);
// Removes one key and keeps every other line. A missing file, section or key is no error.
bool deleteIniKey(const QByteArray& section, const QByteArray& key, const QString& path);

} // namespace platform
