/*
 * Translates the highscore table between its entries in memory and a file image of 15 * 41 = 615
 * bytes. Reading passes the loaded bytes through decode, writing sends the result of encode to the
 * record file routines, and both leave the single record to HighscoreEntry. Nothing here sorts, so
 * the order of the entries is the caller's business.
 */
#include "trainer/core/HighscoreFile.h"

#include <algorithm>
#include <cstring>

QByteArray HighscoreEntry::name() const
{
    // A stored length of 200 still yields 20 bytes, so the read stays inside the array.
    return QByteArray(nameBytes.data(), std::min<int>(nameLength, nameRoom));
}

QByteArray HighscoreEntry::date() const
{
    return QByteArray(dateBytes.data(), std::min<int>(dateLength, dateRoom));
}

void HighscoreEntry::setName(const QByteArray& bytes)
{
    const auto n = static_cast<int>(std::min<qsizetype>(bytes.size(), nameRoom));
    // Clearing first keeps the tail of a longer earlier name out of the file.
    nameBytes.fill(0);
    std::memcpy(nameBytes.data(), bytes.constData(), n);
    nameLength = static_cast<uint8_t>(n);
}

void HighscoreEntry::setDate(const QByteArray& bytes)
{
    const auto n = static_cast<int>(std::min<qsizetype>(bytes.size(), dateRoom));
    dateBytes.fill(0);
    std::memcpy(dateBytes.data(), bytes.constData(), n);
    dateLength = static_cast<uint8_t>(n);
}

// Offsets: name length 0, name 1 to 20, points 21 and 22, lesson 23, error percentage from 24,
// date length 30, date 31 to 40. toBytes must use the same ones.
HighscoreEntry HighscoreEntry::fromBytes(const char* bytes)
{
    HighscoreEntry e;
    e.nameLength = static_cast<uint8_t>(bytes[0]);
    std::memcpy(e.nameBytes.data(), bytes + 1, nameRoom);
    // The casts to uint8_t stop a signed char from spreading its sign over the other byte. Bytes
    // 44 and 1 give 44 + 256 = 300.
    e.points = static_cast<int16_t>(static_cast<uint8_t>(bytes[21]) | (static_cast<uint8_t>(bytes[22]) << 8));
    e.lesson = static_cast<uint8_t>(bytes[23]);
    std::memcpy(e.errorPercent.data(), bytes + 24, Real6::size);
    e.dateLength = static_cast<uint8_t>(bytes[30]);
    std::memcpy(e.dateBytes.data(), bytes + 31, dateRoom);
    return e;
}

void HighscoreEntry::toBytes(char* bytes) const
{
    bytes[0] = static_cast<char>(nameLength);
    std::memcpy(bytes + 1, nameBytes.data(), nameRoom);
    const auto p = static_cast<uint16_t>(points);
    bytes[21] = static_cast<char>(p & 0xFF);
    bytes[22] = static_cast<char>(p >> 8);
    bytes[23] = static_cast<char>(lesson);
    std::memcpy(bytes + 24, errorPercent.data(), Real6::size);
    bytes[30] = static_cast<char>(dateLength);
    std::memcpy(bytes + 31, dateBytes.data(), dateRoom);
}

HighscoreFile::Entries HighscoreFile::decode(const QByteArray& bytes)
{
    Entries entries{};
    // Only whole records are taken: 100 bytes fill two entries and leave the other thirteen empty.
    for (int i = 0; i < entryCount && (i + 1) * HighscoreEntry::size <= bytes.size(); ++i)
        entries[i] = HighscoreEntry::fromBytes(bytes.constData() + i * HighscoreEntry::size);
    return entries;
}

QByteArray HighscoreFile::encode(const Entries& entries)
{
    QByteArray bytes(fileSize, '\0');
    for (int i = 0; i < entryCount; ++i)
        entries[i].toBytes(bytes.data() + i * HighscoreEntry::size);
    return bytes;
}

RecordFileResult HighscoreFile::read(const QString& path, Entries& entries)
{
    QByteArray bytes;
    RecordFileResult result = readRecordFile(path, fileSize, bytes);
    // On failure the caller's entries stay as they were.
    if (result.ok())
        entries = decode(bytes);
    return result;
}

RecordFileResult HighscoreFile::write(const QString& path, const Entries& entries)
{
    return writeRecordFile(path, encode(entries));
}

RecordFileResult HighscoreFile::createFresh(const QString& path)
{
    return write(path, Entries{});
}
