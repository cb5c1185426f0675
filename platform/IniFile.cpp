/*
 * Each call loads the whole file into its own IniDocument and does one operation on it, so nothing
 * is cached between calls. Reads ignore the load result: a missing or unreadable file leaves the
 * document empty, which gives the fallback or an empty list. Changes stop at an unreadable file,
 * since saving the empty document would replace its contents.
 */
#include "platform/IniFile.h"

#include "platform/IniDocument.h"

namespace platform {

namespace {

// A document of the file, empty when it is missing; nothing when it cannot be read.
std::optional<IniDocument::LoadResult> loadInto(IniDocument& doc, const QString& path)
{
    const auto result = doc.load(path);
    if (result == IniDocument::LoadResult::unreadable)
        return std::nullopt;
    return result;
}

} // namespace

int32_t readIniInt(const QByteArray& section, const QByteArray& key, int32_t fallback, const QString& path)
{
    IniDocument doc;
    doc.load(path);
    return doc.readInt(section, key, fallback);
}

QByteArray readIniString(
    const QByteArray& section, const QByteArray& key, const QByteArray& fallback, int bufferSize, const QString& path)
{
    IniDocument doc;
    doc.load(path);
    return doc.readString(section, key, fallback, bufferSize);
}

bool writeIniString(const QByteArray& section, const QByteArray& key, const QByteArray& value, const QString& path)
{
    IniDocument doc;
    // Only the presence of a result is tested, so a missing file passes and the save creates it; a
    // refused name ends the chain before the save.
    return loadInto(doc, path) && doc.setString(section, key, value) && doc.save(path);
}

QList<QByteArray> readIniKeys(const QByteArray& section, const QString& path)
{
    IniDocument doc;
    doc.load(path);
    return doc.keys(section);
}

bool deleteIniKey(const QByteArray& section, const QByteArray& key, const QString& path)
{
    IniDocument doc;
    const auto loaded = loadInto(doc, path);
    if (!loaded)
        return false;
    if (*loaded == IniDocument::LoadResult::missing)
        return true;
    // When no key was removed, the file is not rewritten and the call still succeeds.
    return !doc.removeKey(section, key) || doc.save(path);
}

} // namespace platform
