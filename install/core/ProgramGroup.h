#pragma once
// The program group in the desktop's menu: a submenu (a directory entry and a merged menu file)
// holding desktop entries, all in the user's own XDG folders. Each file is written whole under
// a temporary name and renamed, so a menu never sees half an entry.
#include <QString>
#include <QStringList>

class ProgramGroup {
public:
    struct Folders {
        QString applications; // $XDG_DATA_HOME/applications
        QString directories;  // $XDG_DATA_HOME/desktop-directories
        QString mergedMenus;  // $XDG_CONFIG_HOME/menus/applications-merged
    };

    // The current user's folders; relative XDG variables are ignored as the base directory
    // rules require.
    static Folders userFolders();

    explicit ProgramGroup(Folders folders);

    // False when one of the folders cannot be made or written to; makes nothing yet.
    bool connect();

    // The submenu named groupName; its items are the entries added below.
    bool createGroup(const QString& groupName);
    // One entry in the group; id names its file ("<id>.desktop").
    bool addItem(const QString& id, const QString& name, const QStringList& commandLine, const QString& icon,
                 const QString& comment);

    QString entryPath(const QString& id) const;
    QString directoryPath() const;
    QString menuPath() const;

private:
    bool writeMenu();

    Folders folders;
    QString groupName;
    QStringList items;
};
