#pragma once
// A private-profile INI file in memory: read once, many keys looked up or set, written back
// once and atomically, so a failed save leaves the old file whole. The reading rules are the
// old platform's: section and key names compared without regard to case; a missing section or
// key, or an empty value, gives the default; integers from their leading digits with an
// optional sign; strings cut to the caller's buffer size; keys and values are Windows-1252
// bytes. Every line the program does not set is written back as it was.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

class IniDocument {
public:
    enum class LoadResult { loaded, missing, unreadable };

    IniDocument();
    ~IniDocument();
    IniDocument(const IniDocument&) = delete;
    IniDocument& operator=(const IniDocument&) = delete;

    // A missing or unreadable file leaves the document empty.
    LoadResult load(const QString& path);

    std::optional<QByteArray> value(const QByteArray& section, const QByteArray& key) const;
    int32_t readInt(const QByteArray& section, const QByteArray& key, int32_t fallback) const;
    // bufferSize counts the terminator as the old buffers did: at most bufferSize - 1 bytes come back.
    QByteArray readString(
        const QByteArray& section, const QByteArray& key, const QByteArray& fallback, int bufferSize) const;
    // The keys of one section in file order (the first spelling of each).
    QList<QByteArray> keys(const QByteArray& section) const;

    // False when a name or value would break the file's structure; nothing is changed then.
    [[nodiscard]] bool setString(const QByteArray& section, const QByteArray& key, const QByteArray& value);
    [[nodiscard]] bool setInt(const QByteArray& section, const QByteArray& key, int32_t value);
    // True when a key was removed.
    bool removeKey(const QByteArray& section, const QByteArray& key);

    // Replaces the file atomically; false when it could not be written (the old file stays).
    [[nodiscard]] bool save(const QString& path) const;

private:
    struct Data;
    std::unique_ptr<Data> data;
};

} // namespace platform
