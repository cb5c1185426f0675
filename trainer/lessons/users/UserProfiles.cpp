/*
 * Keeps the list of users in the program's INI file and the three files that belong to each user.
 * A typed name passes checkName, which gives the capitals and the file stem that addUser works
 * with; paths are built in userFile, which refuses anything that would leave the program
 * directory. The list is read from disk on each request, so nothing is cached between calls.
 * Adding creates the files before the list entry, and deleting removes the entry before the files,
 * so a failed save of the list never leaves a listed user without the statistics files.
 */
#include "trainer/lessons/users/UserProfiles.h"

#include "platform/Codepage.h"
#include "platform/IniDocument.h"
#include "platform/IniFile.h"
#include "trainer/core/KeyStatsFile.h"
#include "trainer/core/LessonStatsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray namesSection = "NAMEN";
const QString ownStem = QStringLiteral("FINGRAFO");

// Works on Windows-1252 bytes, where most capitals lie 0x20 below the small letter: ä is 0xE4 and
// Ä is 0xC4. The sign ÷ (0xF7) is left out because the same step would turn it into × (0xD7).
unsigned char upperByte(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) // à ... þ except ÷
        return c - 0x20;
    // The capitals of these letters lie elsewhere: š goes down by 0x10 only, and taking 0x20 from
    // ÿ would give 0xDF, which is ß.
    switch (c) {
    case 0x9A: // š
        return 0x8A;
    case 0x9C: // œ
        return 0x8C;
    case 0x9E: // ž
        return 0x8E;
    case 0xFF: // ÿ
        return 0x9F;
    default:
        return c; // ß among them: it has no capital of its own in this code page
    }
}

// What makes a text unusable as part of a file name or as a key of the INI file; empty when fine.
QString unsafeReason(const QString& text)
{
    if (text.contains('/') || text.contains('\\'))
        return QStringLiteral("Der Name darf die Zeichen / und \\ nicht enthalten, weil er Teil eines Dateinamens wird.");
    if (text.contains(QStringLiteral("..")))
        return QStringLiteral(
            "Der Name darf keine zwei Punkte hintereinander enthalten, weil er Teil eines Dateinamens wird.");
    // Besides the ASCII control characters this covers 0x80 to 0x9F, the second control range of
    // Unicode.
    for (QChar ch : text)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F || (ch.unicode() >= 0x80 && ch.unicode() < 0xA0)
            || !ch.isPrint())
            return QStringLiteral("Der Name darf keine Steuerzeichen enthalten.");
    // The first equals sign ends the key in an INI line, so a name A=B would be read back as A.
    if (text.contains('='))
        return QStringLiteral(
            "Der Name darf kein Gleichheitszeichen enthalten, weil er in FINGRAFO.INI als Schlüssel steht.");
    if (text.startsWith('[') || text.startsWith(';'))
        return QStringLiteral("Der Name darf nicht mit [ oder ; beginnen, weil er in FINGRAFO.INI als Schlüssel steht.");
    return {};
}

} // namespace

// The directory always ends with a slash, so file names can simply be appended to it.
UserProfiles::UserProfiles(const QString& programDir)
    : dir(programDir.endsWith('/') ? programDir : programDir + '/')
{
}

// Converts character by character, so the length never changes: "Groß" becomes "GROß", not
// "GROSS". Characters outside Windows-1252 are kept as they are.
QString UserProfiles::upperCase(const QString& text)
{
    QString upper;
    upper.reserve(text.size());
    for (QChar ch : text) {
        const int byte = platform::unicodeToWin1252(ch.unicode());
        upper += byte < 0 ? ch : QChar(platform::win1252ToUnicode(upperByte(static_cast<unsigned char>(byte))));
    }
    return upper;
}

// The tests run in order and the first that fails supplies the message. Name and stem are filled
// in only after all of these tests have passed.
NameCheck UserProfiles::checkName(const QString& typed)
{
    NameCheck check;
    // Too short a text returns with the initial verdict and no message, so the caller has nothing
    // to show.
    if (typed.size() < 2)
        return check;
    // Refusal is set in advance, so each early return below carries it; only the end of the method
    // changes it to acceptance.
    check.verdict = NameCheck::Verdict::refused;
    if (typed.trimmed().isEmpty())
        check.message = QStringLiteral("Der Name besteht nur aus Leerzeichen.");
    else if (typed.trimmed() != typed)
        check.message = QStringLiteral("Der Name darf nicht mit einem Leerzeichen beginnen oder enden.");
    else if (typed.size() > maxNameLength)
        check.message = QStringLiteral("Der Name darf höchstens 16 Zeichen lang sein.");
    else if (QString why = unsafeReason(typed); !why.isEmpty())
        check.message = why;
    else if (std::any_of(typed.begin(), typed.end(), [](QChar ch) { return platform::unicodeToWin1252(ch.unicode()) < 0; }))
        check.message = QStringLiteral("Der Name enthält Zeichen, die der Windows-Zeichensatz nicht kennt.");
    if (!check.message.isEmpty())
        return check;
    check.name = upperCase(typed);
    check.stem = stemOf(check.name);
    // A user with this stem would get FINGRAFO.INI, the file that holds the list itself, as a
    // personal settings file.
    if (check.stem.compare(ownStem, Qt::CaseInsensitive) == 0) {
        check.message = QStringLiteral("Die ersten 8 Buchstaben dürfen nicht FINGRAFO lauten, "
                                       "so heißen die Dateien des Programms selbst.");
        return check;
    }
    check.verdict = NameCheck::Verdict::accepted;
    return check;
}

QStringList UserProfiles::names() const
{
    QStringList list;
    for (const QByteArray& key : platform::readIniKeys(namesSection, iniPath()))
        list << platform::fromWin1252(key);
    return list;
}

// Counts the bytes of each key plus one separator: ANNA and BERND give 5 + 6 = 11.
int UserProfiles::keyListLength() const
{
    int length = 0;
    for (const QByteArray& key : platform::readIniKeys(namesSection, iniPath()))
        length += key.size() + 1;
    return length;
}

int UserProfiles::lastChoice() const
{
    return platform::readIniInt("NAME", "Wer", 0, iniPath());
}

// The number is a position in the dialog's list, not a name, so it has to be stored again whenever
// that list changes.
bool UserProfiles::storeChoice(int position) const
{
    return platform::writeIniString("NAME", "Wer", QByteArray::number(position), iniPath());
}

// Both sides are converted to capitals, so a hand-edited entry in small letters is found too. The
// result keeps the spelling of the file; it is empty when nothing matches.
QString UserProfiles::storedName(const QString& name) const
{
    const QString wanted = upperCase(name);
    for (const QString& stored : names())
        if (upperCase(stored) == wanted)
            return stored;
    return {};
}

// Returns an empty string on refusal and writes the reason only then. The checks are repeated here
// because stems may come from a hand-edited list that never went through checkName.
QString UserProfiles::userFile(const QString& stem, const QString& ext, QString* why) const
{
    QString reason = unsafeReason(stem);
    if (reason.isEmpty() && stem.trimmed().isEmpty())
        reason = QStringLiteral("Der Name besteht nur aus Leerzeichen.");
    if (reason.isEmpty() && stem.compare(ownStem, Qt::CaseInsensitive) == 0)
        reason = QStringLiteral("Die Dateien FINGRAFO.* gehören dem Programm selbst.");
    // A refused name never reaches the file system: a NUL in a hand-edited list would only
    // make Qt complain about a broken file name.
    QString path;
    if (reason.isEmpty()) {
        // Both paths are made absolute and cleaned before the comparison, so the file must lie
        // directly in the program directory, not above it or in a subdirectory.
        const QString home = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
        path = QDir::cleanPath(QFileInfo(dir + stem + ext).absoluteFilePath());
        if (QFileInfo(path).absolutePath() != home)
            reason = QStringLiteral("Die Datei läge außerhalb des Programmverzeichnisses.");
    }
    if (!reason.isEmpty()) {
        if (why)
            *why = reason;
        return {};
    }
    return path;
}

// The three paths are written even on failure and may then be empty, so a caller must look at the
// result before using them.
bool UserProfiles::pathsOf(const QString& name, UserPaths& paths, QString* why) const
{
    const QString stem = stemOf(name);
    paths.settingsPath = userFile(stem, QStringLiteral(".INI"), why);
    paths.lessonStatsPath = userFile(stem, QStringLiteral(".LEK"), why);
    paths.keyStatsPath = userFile(stem, QStringLiteral(".IDB"), why);
    return !paths.settingsPath.isEmpty() && !paths.lessonStatsPath.isEmpty() && !paths.keyStatsPath.isEmpty();
}

// Creates the two statistics files first and enters the name last; when a later step fails, the
// files made before it are removed. The settings file is only checked for here, not created.
UserProfiles::AddResult UserProfiles::addUser(const NameCheck& name, QString& message) const
{
    UserPaths paths;
    if (!name.accepted() || !pathsOf(name.name, paths, &message))
        return AddResult::failed;
    // A file of any of the three would be taken over by the new user.
    if (QFileInfo::exists(paths.keyStatsPath) || QFileInfo::exists(paths.lessonStatsPath)
        || QFileInfo::exists(paths.settingsPath)) {
        message = QStringLiteral("Statistik-Dateien existieren schon. Die ersten 8 Buchstaben dürfen nicht mit "
                                 "einem Namen aus der Liste gleich sein.");
        return AddResult::filesExist;
    }
    RecordFileResult written = KeyStatsFile::createFresh(paths.keyStatsPath);
    if (written.ok()) {
        written = LessonStatsFile::createFresh(paths.lessonStatsPath);
        if (!written.ok())
            QFile::remove(paths.keyStatsPath);
    }
    if (!written.ok()) {
        message = written.message;
        return AddResult::failed;
    }
    platform::IniDocument ini;
    // An unreadable list ends the attempt through the short-circuit below, so a document that
    // failed to load is never saved over the file.
    const bool readable = ini.load(iniPath()) != platform::IniDocument::LoadResult::unreadable;
    if (!readable || !ini.setString(namesSection, platform::toWin1252(name.name), platform::toWin1252(name.stem))
        || !ini.save(iniPath())) {
        QFile::remove(paths.keyStatsPath);
        QFile::remove(paths.lessonStatsPath);
        message = QStringLiteral("Der Name konnte nicht in %1 eingetragen werden.").arg(iniPath());
        return AddResult::failed;
    }
    return AddResult::added;
}

// True means that the entry and all files are gone. False can also mean that the entry was removed
// but files remain, so the caller has to read the list again to tell. The name must be spelled
// exactly as stored; an unlisted one gives false without a message.
bool UserProfiles::deleteUser(const QString& stored, QString& message) const
{
    if (!names().contains(stored))
        return false;
    // Checked before anything changes: a hand-edited list must not lead the deletion elsewhere.
    UserPaths paths;
    QString why;
    // The result is used only after the list is saved: a name with unusable paths can still be
    // taken off the list, but no file is touched for it.
    const bool safe = pathsOf(stored, paths, &why);

    platform::IniDocument ini;
    if (ini.load(iniPath()) == platform::IniDocument::LoadResult::unreadable) {
        message = QStringLiteral("%1 ist nicht lesbar.").arg(iniPath());
        return false;
    }
    const QByteArray key = platform::toWin1252(stored);
    ini.removeKey(namesSection, key);
    ini.removeKey("Lektion", key);
    // Saved before any file is removed, so when this fails the user still has both the entry and
    // the files.
    if (!ini.save(iniPath())) {
        message = QStringLiteral("Der Name konnte nicht aus %1 gelöscht werden.").arg(iniPath());
        return false;
    }
    if (!safe) {
        message = QStringLiteral("Der Name wurde aus der Liste gelöscht, seine Dateien aber nicht: %1").arg(why);
        return false;
    }
    // A file that does not exist is no failure, as with a settings file that addUser never made.
    // The loop goes on after a failed removal, so the message names every file that is left.
    QStringList left;
    for (const QString& path : { paths.keyStatsPath, paths.lessonStatsPath, paths.settingsPath })
        if (QFileInfo::exists(path) && !QFile::remove(path))
            left << path;
    if (!left.isEmpty()) {
        message = QStringLiteral("Diese Dateien konnten nicht gelöscht werden:\r%1").arg(left.join('\r'));
        return false;
    }
    return true;
}
