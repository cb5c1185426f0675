/*
 * Reads a source file, decides by its signature whether it must be expanded, and passes the
 * resulting bytes on. copyOneFile streams them into a QSaveFile, while installedBytes collects
 * them in memory so that sameContents can compare them with an existing target. Failures come back
 * as numbers, and the methods share no state.
 */
#include "install/core/FileCopier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr int code(lz::ExpandResult r)
{
    return static_cast<int>(r);
}

// The span only points into the array, which must outlive it and stay unchanged while it is used.
std::span<const std::uint8_t> bytesOf(const QByteArray& a)
{
    return { reinterpret_cast<const std::uint8_t*>(a.constData()), static_cast<std::size_t>(a.size()) };
}

// Only the permission bits travel with the file, never set-id bits or the owner.
QFileDevice::Permissions modeOf(const QString& source)
{
    constexpr QFileDevice::Permissions kept = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser
        | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return QFile::permissions(source) & kept;
}

} // namespace

int FileCopier::copyOneFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return code(lz::ExpandResult::badInput);
    // peek() leaves the read position at the start, so both branches below still read the file
    // from its first byte.
    const QByteArray head = in.peek(lz::signature.size());
    const bool compressed = lz::hasSignature(bytesOf(head));

    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return code(lz::ExpandResult::badOutput);
    QSaveFile out(target);
    // Without the fallback, open() fails when no temporary file can be made, instead of writing
    // straight over the target.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return code(lz::ExpandResult::badOutput);

    // The first error stays in result, and each later step runs only while it is 0, so commit() is
    // reached only after a complete copy.
    int result = 0;
    if (compressed) {
        const QByteArray packed = in.readAll();
        if (in.error() != QFileDevice::NoError)
            result = code(lz::ExpandResult::badFormat);
        else
            result = code(lz::expandSzdd(bytesOf(packed), [&out](std::span<const std::uint8_t> bytes) {
                return out.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()))
                    == qint64(bytes.size());
            }));
    } else {
        // Programs may be large: copy in pieces rather than holding them whole.
        QByteArray buffer;
        // An empty source skips the loop and is committed as an empty file.
        while (result == 0 && !in.atEnd()) {
            buffer = in.read(1 << 20);
            if (in.error() != QFileDevice::NoError)
                result = code(lz::ExpandResult::badFormat);
            else if (out.write(buffer) != buffer.size())
                result = code(lz::ExpandResult::writeFailed);
        }
    }
    // Set before commit(), so the file has its final mode when it appears under the target name.
    if (result == 0 && !out.setPermissions(modeOf(source)))
        result = code(lz::ExpandResult::badOutput);
    if (result == 0 && !out.commit())
        result = code(lz::ExpandResult::writeFailed);
    if (result != 0 && out.isOpen())
        out.cancelWriting();
    return result;
}

// Use bytes only when the result is 0: after a failed expansion they may hold just the part
// written so far.
int FileCopier::installedBytes(const QString& source, QByteArray& bytes)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return code(lz::ExpandResult::badInput);
    const QByteArray raw = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return code(lz::ExpandResult::badFormat);
    if (!lz::hasSignature(bytesOf(raw))) {
        bytes = raw;
        return 0;
    }
    bytes.clear();
    return code(lz::expandSzdd(bytesOf(raw), [&bytes](std::span<const std::uint8_t> part) {
        bytes.append(reinterpret_cast<const char*>(part.data()), qsizetype(part.size()));
        return true;
    }));
}

// A failure to read either file counts as different. InstallPlan relies on this: user data that
// cannot be compared is reported as differing rather than passed over.
bool FileCopier::sameContents(const QString& source, const QString& target)
{
    QByteArray expected;
    if (installedBytes(source, expected) != 0)
        return false;
    QFile existing(target);
    // Comparing the sizes first saves reading a target that cannot match.
    if (!existing.open(QIODevice::ReadOnly) || existing.size() != expected.size())
        return false;
    return existing.readAll() == expected;
}
