// Arbitrary bytes as a typed user name and as a hand-edited user list: an accepted name is
// in capitals, at most 16 characters, and its files lie in the program directory; any listed
// name either gives three paths in that directory or none at all.
#include "platform/Codepage.h"
#include "trainer/lessons/users/UserProfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

void requireInside(const QString& path, const QString& dir)
{
    if (!path.isEmpty() && QFileInfo(path).absolutePath() != dir)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir tmp;
    const QString dir = QDir::cleanPath(tmp.path());
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const UserProfiles profiles(dir);

    const NameCheck check = UserProfiles::checkName(platform::fromWin1252(input));
    if (check.accepted()) {
        if (check.name.size() > UserProfiles::maxNameLength || UserProfiles::upperCase(check.name) != check.name)
            std::abort();
        UserPaths paths;
        if (!profiles.pathsOf(check.name, paths))
            std::abort();
        requireInside(paths.settingsPath, dir);
        requireInside(paths.keyStatsPath, dir);
        requireInside(paths.lessonStatsPath, dir);
    }

    {
        QFile ini(profiles.iniPath());
        if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        ini.write("[NAMEN]\r\n" + input);
    }
    for (const QString& name : profiles.names()) {
        UserPaths paths;
        const bool safe = profiles.pathsOf(name, paths);
        requireInside(paths.settingsPath, dir);
        requireInside(paths.keyStatsPath, dir);
        requireInside(paths.lessonStatsPath, dir);
        if (safe && paths.settingsPath.endsWith(QStringLiteral("FINGRAFO.INI"), Qt::CaseInsensitive))
            std::abort();
    }
    return 0;
}
