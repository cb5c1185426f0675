#include "install/core/TargetPath.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool hasControlCharacter(const QString& s)
{
    for (QChar c : s)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

// The path with every symbolic link of its existing part resolved, so two spellings of one
// folder compare equal even when its last levels do not exist yet.
QString resolved(const QString& path)
{
    QString existing = path;
    QString rest;
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return path;
        rest = existing.mid(slash) + rest;
        existing = existing.left(slash);
    }
    const QString canonical = QFileInfo(existing.isEmpty() ? QStringLiteral("/") : existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}

bool isSameOrInside(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    if (path == folder || folder == QLatin1String("/"))
        return true;
    return path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

TargetCheck prepareTarget(const QString& typed, const QString& sourceDir, const QString& home)
{
    TargetCheck check;
    QString text = typed.trimmed();
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    if (text.size() < 3)
        return check;
    if (text.startsWith(QLatin1String("~/")))
        text = home + text.mid(1);
    if (!text.startsWith(QLatin1Char('/'))) {
        check.verdict = TargetVerdict::notAbsolute;
        check.path = text;
        return check;
    }
    check.path = QDir::cleanPath(text);
    check.verdict = TargetVerdict::refused;
    if (check.path == QLatin1String("/") || hasControlCharacter(check.path))
        return check;
    const QString source = resolved(QDir::cleanPath(sourceDir));
    // Copying the medium onto itself would cut its files short while they are read.
    if (isSameOrInside(resolved(check.path), source))
        return check;

    const QFileInfo info(check.path);
    if (info.exists() || info.isSymLink()) {
        if (info.isDir())
            check.verdict = TargetVerdict::exists;
        return check;
    }
    // One level only: a missing parent means a mistyped path more often than a wish for two.
    if (QDir().mkdir(check.path))
        check.verdict = TargetVerdict::created;
    return check;
}

QString defaultTarget(const QString& home)
{
    return QDir::cleanPath(home) + QStringLiteral("/fingrafo");
}
