/*
 * Reads and writes whole files and hands each failure back as a status with a German message. Both
 * functions first rule out directories and special files, then open, transfer and check, and
 * return at the first failure. Reading accepts a file only at the exact size; writing fills a
 * temporary file that takes the target's place at commit.
 */
#include "trainer/core/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString causeText(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ReadError:
        return QStringLiteral("Lesefehler");
    case QFileDevice::WriteError:
        return QStringLiteral("Schreibfehler (Datenträger voll?)");
    case QFileDevice::PermissionsError:
        return QStringLiteral("keine Berechtigung");
    case QFileDevice::OpenError:
        return QStringLiteral("Zugriff verweigert");
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
        return QStringLiteral("die Datei lässt sich nicht ersetzen");
    case QFileDevice::ResizeError:
        return QStringLiteral("die Dateigröße lässt sich nicht ändern");
    case QFileDevice::TimeOutError:
        return QStringLiteral("Zeitüberschreitung");
    default:
        return QStringLiteral("Ein-/Ausgabefehler");
    }
}

RecordFileResult failure(RecordFileStatus status, const QString& message)
{
    return RecordFileResult{status, message};
}

RecordFileResult cannotOpen(const QString& path, const QString& cause)
{
    // The two-argument arg fills both places in one pass, so a percent sign in the path is not
    // taken for a placeholder.
    return failure(RecordFileStatus::unreadable,
        QStringLiteral("Die Datei %1 kann nicht geöffnet werden: %2.\rSie bleibt unverändert.").arg(shown(path), cause));
}

} // namespace

RecordFileResult readRecordFile(const QString& path, qint64 expectedSize, QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return failure(RecordFileStatus::missing, QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(shown(path)));
    if (info.isDir())
        return cannotOpen(path, QStringLiteral("das ist ein Verzeichnis"));
    // Pipes and devices end here, before an open that could block.
    if (!info.isFile())
        return cannotOpen(path, QStringLiteral("das ist keine gewöhnliche Datei"));

    QFile file(path);
    // isReadable only picks the wording; open itself decides whether the file can be used.
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpen(path, info.isReadable() ? causeText(file.error()) : QStringLiteral("keine Leseberechtigung"));
    // One byte more than expected shows a file that is too long.
    bytes = file.read(expectedSize + 1);
    // Tested before the size, so that a broken read is not reported as a damaged file.
    if (file.error() != QFileDevice::NoError)
        return failure(RecordFileStatus::ioError,
            QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2.\rSie bleibt unverändert.")
                .arg(shown(path), causeText(file.error())));
    if (bytes.size() != expectedSize) {
        // bytes holds at most expectedSize + 1: of a 2000-byte file where 1400 are expected, 1401
        // are read, and the size from info lets the message say 2000.
        const qint64 actual = qMax<qint64>(info.size(), bytes.size());
        bytes.clear();
        return failure(RecordFileStatus::wrongSize,
            QStringLiteral("Die Datei %1 ist beschädigt: sie ist %2 Bytes lang, erwartet sind %3 Bytes.\r"
                           "Sie bleibt unverändert.")
                .arg(shown(path))
                .arg(actual)
                .arg(expectedSize));
    }
    return {};
}

RecordFileResult writeRecordFile(const QString& path, const QByteArray& bytes)
{
    const auto cannotWrite = [&path](const QString& cause) {
        return failure(RecordFileStatus::ioError,
            QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2.\rSie bleibt unverändert.")
                .arg(shown(path), cause));
    };
    const QFileInfo info(path);
    if (info.isDir())
        return cannotWrite(QStringLiteral("das ist ein Verzeichnis"));
    if (info.exists() && !info.isFile())
        return cannotWrite(QStringLiteral("das ist keine gewöhnliche Datei"));
    // On Unix, renaming over a file needs rights on the directory, not on the file, so its
    // protection is asked for here. A path that does not exist yet passes these tests and is
    // created.
    if (info.exists() && !info.isWritable())
        return cannotWrite(QStringLiteral("sie ist schreibgeschützt"));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(causeText(file.error()));
    if (file.write(bytes) != bytes.size()) {
        // Taken before cancelWriting, which sets an error of its own.
        const QString cause = causeText(file.error());
        file.cancelWriting();
        return cannotWrite(cause);
    }
    // The old file stands until this succeeds; a failure while flushing or renaming shows up only
    // here.
    if (!file.commit())
        return cannotWrite(causeText(file.error()));
    return {};
}
