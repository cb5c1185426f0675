#pragma once
// The highscore file "KERTE.DAT": 15 records of 41 bytes, little-endian, no header, kept
// sorted by falling points. Entries keep their stored bytes (bytes beyond a length carry no
// meaning but are written back unchanged); the accessors clamp a length byte above its field.
#include "trainer/core/Real6.h"
#include "trainer/core/RecordFile.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

struct HighscoreEntry {
    static constexpr int size = 41;
    static constexpr int nameRoom = 20;
    static constexpr int dateRoom = 10;

    uint8_t nameLength = 0;
    std::array<char, nameRoom> nameBytes{};   // Windows-1252
    int16_t points = 0;
    uint8_t lesson = 0;
    Real6::Bytes errorPercent{};
    uint8_t dateLength = 0;
    std::array<char, dateRoom> dateBytes{};

    QByteArray name() const;
    QByteArray date() const;
    void setName(const QByteArray& bytes); // cut to 20
    void setDate(const QByteArray& bytes); // cut to 10

    static HighscoreEntry fromBytes(const char* bytes);
    void toBytes(char* bytes) const;
};

class HighscoreFile {
public:
    static constexpr int entryCount = 15;
    static constexpr qint64 fileSize = entryCount * HighscoreEntry::size;
    using Entries = std::array<HighscoreEntry, entryCount>;

    static Entries decode(const QByteArray& bytes); // exactly fileSize bytes
    static QByteArray encode(const Entries& entries);

    static RecordFileResult read(const QString& path, Entries& entries);
    static RecordFileResult write(const QString& path, const Entries& entries);
    // 15 empty entries, every byte zero.
    static RecordFileResult createFresh(const QString& path);
};
