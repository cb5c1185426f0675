/*
 * Builds a small source folder for the installer tests and notes in a map what the files copied
 * from it should contain once installed. Constructing a Medium fills the folder: packed files go
 * through addCompressed, plain ones through writeFile, and both routes enter the installed
 * contents under the installed name. Tests then run the installer code on the folder and compare
 * what readFile returns with that map.
 */
#pragma once
// A small installation medium built in a temporary folder: compressed data files, an
// executable, a help subfolder, as the build's medium tool lays them out.
#include "install/lz/SzddExpander.h"
#include "tools/szdd/SzddCompressor.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

// An unreadable or missing file gives the same empty array as an empty file, so comparisons should
// expect non-empty contents.
inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes,
                      QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                          | QFileDevice::ReadGroup | QFileDevice::ReadOther)
{
    // Dropping the last path section leaves the parent folder, so callers may name files in
    // subfolders that do not exist yet.
    QDir().mkpath(path.section('/', 0, -2));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return f.setPermissions(mode);
}

inline QByteArray compressed(const QByteArray& data, char missing)
{
    const auto packed = lz::compressSzdd(
        { reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size()) }, missing);
    return QByteArray(reinterpret_cast<const char*>(packed.data()), qsizetype(packed.size()));
}

constexpr QFileDevice::Permissions executableMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::ExeOther;

struct Medium {
    // Installed name -> installed contents.
    QMap<QString, QByteArray> expected;
    QString dir;

    explicit Medium(const QString& folder)
        : dir(folder)
    {
        QByteArray lessons;
        for (int i = 0; i < 400; ++i)
            lessons += "asdf jklö fjfj dkdk slsl aöaö " + QByteArray::number(i % 17) + "\r\n";
        addCompressed("FINGRAFO.DAT", lessons);
        addCompressed("galgen.dat", "Tastatur\r\nFinger\r\n");
        addCompressed("help/201.html", "<html><body>Inhalt</body></html>\n");
        addCompressed("help/202.html", QByteArray(3000, 'x'));
        addCompressed("ZIRPO.WAV", QByteArray(2500, '\x80'));
        // The literal is split after the hex escape because the E that follows would otherwise be
        // read as another hex digit.
        const QByteArray program = "\x7f" "ELF fake program " + QByteArray(5000, '\x01');
        writeFile(dir + "/fingrafo", program, executableMode);
        expected.insert("fingrafo", program);
        writeFile(dir + "/install", "\x7f" "ELF installer", executableMode);
        expected.insert("install", "\x7f" "ELF installer");
        writeFile(dir + "/LIESMICH.TXT", "nicht komprimiert\n");
        expected.insert("LIESMICH.TXT", "nicht komprimiert\n");
        // Left out of the expected map on purpose: a plan that lists it fails the comparison of
        // names.
        writeFile(dir + "/.hidden", "never copied");
    }

    void addCompressed(const QString& name, const QByteArray& data)
    {
        QString stored = name;
        // FINGRAFO.DAT is stored as FINGRAFO.DA_, and the lost T goes into the packed header. The
        // name must not be empty.
        stored.back() = '_';
        writeFile(dir + '/' + stored, compressed(data, name.back().toLatin1()));
        expected.insert(name, data);
    }
};
