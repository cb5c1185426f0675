/*
 * Makes a submenu in the desktop's application menu by writing three kinds of file: one that
 * describes the group, one launcher for each item, and a menu file that ties them together.
 * connect() only tests whether the folders can be used. createGroup must come before addItem,
 * because it sets the name and empties the item list that the menu file is built from. Each
 * successful addItem extends that list and writes the whole menu file again.
 */
#include "install/core/ProgramGroup.h"

#include "install/core/DesktopEntry.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Names both the .directory and the .menu file, and the menu refers to the former by it, so all
// these uses must stay the same.
const QString groupId = QStringLiteral("tastavox-ihr-tastavox");
const QString category = QStringLiteral("X-Tastavox");

QString baseFolder(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // An unset, empty or relative value is ignored in favour of the folder below the home
    // directory.
    return value.startsWith(QLatin1Char('/')) ? QDir::cleanPath(value) : QDir::homePath() + fallback;
}

bool writeAtomically(const QString& path, const QString& text)
{
    // The text goes to a temporary file that replaces path only on commit(), so a failed write
    // leaves an existing file as it was.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The folder, or the nearest one above it that exists, can take new files. Nothing is made
// yet: a user who leaves without installing finds the home as it was.
bool usableFolder(const QString& path)
{
    QString folder = QDir::cleanPath(path);
    // Each round drops the last part: /home/u/.config/menus becomes /home/u/.config. section()
    // loses the leading slash along with it, so it is put back, and the climb ends at "/" at the
    // latest.
    while (!QFileInfo::exists(folder) && folder.contains(QLatin1Char('/')) && folder != QLatin1String("/"))
        folder = folder.section(QLatin1Char('/'), 0, -2, QString::SectionSkipEmpty).prepend(QLatin1Char('/'));
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

bool writeInto(const QString& path, const QString& text)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeAtomically(path, text);
}

} // namespace

ProgramGroup::Folders ProgramGroup::userFolders()
{
    const QString data = baseFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
    const QString config = baseFolder("XDG_CONFIG_HOME", QStringLiteral("/.config"));
    return { data + QStringLiteral("/applications"), data + QStringLiteral("/desktop-directories"),
             config + QStringLiteral("/menus/applications-merged") };
}

ProgramGroup::ProgramGroup(Folders f)
    : folders(std::move(f))
{
}

// All three folders must be usable, since a group needs a file in each of them.
bool ProgramGroup::connect()
{
    return usableFolder(folders.applications) && usableFolder(folders.directories)
        && usableFolder(folders.mergedMenus);
}

QString ProgramGroup::entryPath(const QString& id) const
{
    return folders.applications + QLatin1Char('/') + id + QStringLiteral(".desktop");
}

QString ProgramGroup::directoryPath() const
{
    return folders.directories + QLatin1Char('/') + groupId + QStringLiteral(".directory");
}

QString ProgramGroup::menuPath() const
{
    return folders.mergedMenus + QLatin1Char('/') + groupId + QStringLiteral(".menu");
}

bool ProgramGroup::createGroup(const QString& name)
{
    // Checked before any member changes, so a refused name leaves the earlier group and its items
    // in place.
    const std::optional<QString> escaped = desktop::escapeValue(name);
    if (!escaped)
        return false;
    // Both members must be set before writeMenu, which reads them. The first menu file therefore
    // has an empty Include.
    groupName = name;
    items.clear();
    const QString text = desktop::entryText({
        { QStringLiteral("Type"), QStringLiteral("Directory") },
        { QStringLiteral("Name"), *escaped },
        { QStringLiteral("Icon"), QStringLiteral("input-keyboard") },
    });
    return writeInto(directoryPath(), text) && writeMenu();
}

bool ProgramGroup::addItem(const QString& id, const QString& name, const QStringList& commandLine,
                           const QString& icon, const QString& comment)
{
    const std::optional<QString> escapedName = desktop::escapeValue(name);
    const std::optional<QString> escapedComment = desktop::escapeValue(comment);
    const std::optional<QString> exec = desktop::execValue(commandLine);
    // An empty group name means createGroup has not set one, and the item would have no menu to go
    // into.
    if (groupName.isEmpty() || !escapedName || !escapedComment || !exec)
        return false;
    const QString text = desktop::entryText({
        { QStringLiteral("Type"), QStringLiteral("Application") },
        { QStringLiteral("Name"), *escapedName },
        { QStringLiteral("Comment"), *escapedComment },
        { QStringLiteral("Exec"), *exec },
        { QStringLiteral("Icon"), icon },
        { QStringLiteral("Terminal"), QStringLiteral("false") },
        { QStringLiteral("Categories"), QStringLiteral("Education;") + category + QLatin1Char(';') },
    });
    // The launcher is written before the menu mentions it, so a failure here leaves no menu line
    // pointing to a file that was not written.
    if (!writeInto(entryPath(id), text))
        return false;
    // The item stays in the list even if writeMenu fails, and the next successful write includes
    // it.
    items << id + QStringLiteral(".desktop");
    return writeMenu();
}

// Builds the file from groupName and items alone. The outer menu carries the name of the desktop's
// main menu, so that merging places the inner one inside it.
bool ProgramGroup::writeMenu()
{
    QString text = QStringLiteral(
        "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
        "<Menu>\n"
        "  <Name>Applications</Name>\n"
        "  <Menu>\n");
    // XML needs its own escaping, unlike the .directory file: "A & B" is written as "A &amp; B".
    // That is why groupName keeps the plain name and not the escaped one.
    text += QStringLiteral("    <Name>%1</Name>\n").arg(groupName.toHtmlEscaped());
    text += QStringLiteral("    <Directory>%1.directory</Directory>\n").arg(groupId);
    text += QStringLiteral("    <Include>\n");
    // Items are picked by file name, so these must match the last part of what entryPath returns.
    for (const QString& item : std::as_const(items))
        text += QStringLiteral("      <Filename>%1</Filename>\n").arg(item.toHtmlEscaped());
    text += QStringLiteral("    </Include>\n  </Menu>\n</Menu>\n");
    return writeInto(menuPath(), text);
}
