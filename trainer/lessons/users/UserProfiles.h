#pragma once
// The user list in FINGRAFO.INI and each user's three files (stem + ".INI", ".LEK", ".IDB") in
// the program directory: checks a typed name, creates and deletes a user, and gives the paths
// a chosen user works with. Names become file names, so every path is checked to stay inside
// the program directory and never to reach the program's own files. The dialog is UserDialog.
#include <QString>
#include <QStringList>

// A typed name judged as a new user's name.
struct NameCheck {
    enum class Verdict {
        accepted,
        ignored, // fewer than two characters: dropped without a word
        refused, // message says why
    };
    Verdict verdict = Verdict::ignored;
    QString name; // in capitals
    QString stem; // its first eight characters
    QString message;
    bool accepted() const { return verdict == Verdict::accepted; }
};

// The files a chosen user works with.
struct UserPaths {
    QString settingsPath;
    QString lessonStatsPath;
    QString keyStatsPath;
};

class UserProfiles {
public:
    static constexpr int maxNameLength = 16;
    static constexpr int stemLength = 8;
    // Above this the old key-list buffer was nearly full; the user is asked to delete a name first.
    static constexpr int keyListWarnLength = 250;

    enum class AddResult { added, filesExist, failed };

    // programDir with or without a trailing '/'.
    explicit UserProfiles(const QString& programDir);

    // Capitals character by character as Windows-1252 knows them: "ß" stays "ß", "ÿ" becomes "Ÿ".
    static QString upperCase(const QString& text);
    static NameCheck checkName(const QString& typed);
    static QString stemOf(const QString& name) { return name.left(stemLength); }

    QString iniPath() const { return dir + QStringLiteral("FINGRAFO.INI"); }
    // Section "NAMEN" in file order; all of them, however long the list.
    QStringList names() const;
    // The length of the key list as one block: every name and its terminator.
    int keyListLength() const;
    int lastChoice() const;
    bool storeChoice(int position) const;
    // The stored spelling of a name, compared in capitals; empty when it is not in the list.
    QString storedName(const QString& name) const;

    // stem + ext in the program directory, or empty (and why) when that path would leave the
    // directory or be one of the program's own files.
    QString userFile(const QString& stem, const QString& ext, QString* why = nullptr) const;
    // The paths of a listed user; false (and why) when its stem is unsafe.
    bool pathsOf(const QString& name, UserPaths& paths, QString* why = nullptr) const;

    // Creates the statistics files, then the entry; on any failure nothing stays behind.
    AddResult addUser(const NameCheck& name, QString& message) const;
    // Removes the entries of a listed name from "NAMEN" and "Lektion", then its three files.
    // False with a message when nothing or not everything could be removed.
    bool deleteUser(const QString& storedName, QString& message) const;

private:
    QString dir;
};
