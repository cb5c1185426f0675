/*
 * Passes single settings to the IniFile functions, converting text to Windows-1252 bytes on the
 * way in and back after a read; the file path is worked out on each call.
 */
#include "platform/IniSystemSettings.h"

#include "platform/Codepage.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

IniSystemSettings::IniSystemSettings(const QString& iniPath)
    : path(iniPath)
{
}

QString IniSystemSettings::filePath() const
{
    if (!path.isEmpty())
        return path;
    // Asked for late: the application's name decides the directory.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/SYSTEM.INI");
}

QString IniSystemSettings::read(const QString& section, const QString& key, const QString& fallback)
{
    // The size of 256 counts the terminator, so a 300-byte value or fallback comes back as its
    // first 255 bytes.
    return fromWin1252(readIniString(toWin1252(section), toWin1252(key), toWin1252(fallback), 256, filePath()));
}

bool IniSystemSettings::write(const QString& section, const QString& key, const QString& value)
{
    const QString file = filePath();
    // The save creates its temporary file beside the target, so the directory must exist first.
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    return writeIniString(toWin1252(section), toWin1252(key), toWin1252(value), file);
}

} // namespace platform
