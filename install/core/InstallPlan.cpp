/*
 * Walks the source folder recursively into a flat list of files, each with its target path and a
 * mark for user data. A caller scans first, may then ask which user files in the target differ and
 * drop them from the plan, and afterwards goes through what is left. The kilobyte functions turn
 * that list into progress figures, so the total is best taken after files have been dropped.
 */
#include "install/core/InstallPlan.h"

#include "install/core/FileCopier.h"
#include "install/lz/FileKinds.h"
#include "install/lz/SzddExpander.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace {

std::optional<lz::SzddHeader> headerOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened simply has no header. It still enters the plan, and copyOneFile
    // returns an error for it later.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(lz::headerSize);
    return lz::readHeader({ reinterpret_cast<const std::uint8_t*>(head.constData()), std::size_t(head.size()) });
}

void scanFolder(const QDir& root, const QString& folder, std::vector<PlannedFile>& out)
{
    const QDir dir(folder);
    // Without QDir::Hidden in the filter, hidden entries are left out; the same holds for the
    // subfolders below.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& info : files) {
        if (!info.isFile())
            continue;
        PlannedFile file;
        file.source = info.absoluteFilePath();
        file.size = info.size();
        const std::string name = lz::expandedName(QFile::encodeName(info.fileName()).toStdString(),
                                                  headerOf(file.source));
        const QString expanded = QFile::decodeName(QByteArray::fromStdString(name));
        const QString relativeDir = root.relativeFilePath(folder);
        // relativeFilePath gives "." for the root itself, which must not end up in the path.
        // Folder names are kept as they are; only the file name goes through expandedName.
        file.targetRelative = relativeDir == QLatin1String(".") ? expanded : relativeDir + QLatin1Char('/') + expanded;
        file.userData = lz::isUserDataFile(name);
        out.push_back(file);
    }
    // Skipping links to folders also keeps the recursion from running in a circle.
    const QFileInfoList subfolders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& sub : subfolders)
        scanFolder(root, sub.absoluteFilePath(), out);
}

} // namespace

InstallPlan InstallPlan::scan(const QString& sourceDir)
{
    InstallPlan plan;
    const QDir root(sourceDir);
    scanFolder(root, root.absolutePath(), plan.planned);
    return plan;
}

// Only looks and leaves the plan unchanged. A file that is absent from the target or already
// identical is not listed, since copying it loses nothing.
QStringList InstallPlan::userDataInTarget(const QString& targetDir) const
{
    QStringList found;
    for (const PlannedFile& file : planned) {
        if (!file.userData)
            continue;
        const QString target = targetDir + QLatin1Char('/') + file.targetRelative;
        if (QFileInfo::exists(target) && !FileCopier::sameContents(file.source, target))
            found << file.targetRelative;
    }
    return found;
}

void InstallPlan::keepUserData(const QString& targetDir)
{
    // Compares the files again at the time of the call, so targetDir should be the folder the user
    // was asked about.
    const QStringList keep = userDataInTarget(targetDir);
    std::erase_if(planned, [&](const PlannedFile& f) { return keep.contains(f.targetRelative); });
}

qint64 InstallPlan::totalKilobytes() const
{
    qint64 total = 0;
    // Rounding down happens per file: 1500 and 1600 bytes count as 1 + 1 = 2, although together
    // they exceed 3 kilobytes. A running count must round the same way to end exactly at the
    // total.
    for (const PlannedFile& file : planned)
        total += file.size / 1024;
    return total;
}

int InstallPlan::percent(qint64 doneKilobytes, qint64 totalKilobytes)
{
    // The total is also 0 when every file is smaller than 1024 bytes; the test avoids dividing by
    // zero.
    if (totalKilobytes <= 0)
        return 100;
    // 2 of 3 kilobytes gives 66.67, rounded to 67.
    return static_cast<int>(std::lround(double(doneKilobytes) / double(totalKilobytes) * 100.0));
}
