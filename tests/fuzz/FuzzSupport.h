#pragma once
// Shared bits of the fuzz harnesses: a scratch folder for the files the readers open, whole-file
// reads and writes without Qt's caching, and a property check that stops the run with a message
// (libFuzzer then keeps the input that broke it).
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fuzz {

// A folder of its own for this process, on a memory file system when there is one, so the
// thousands of small writes a run makes stay off the disk. Removed when the run ends.
inline const std::string& scratchDir()
{
    static const std::string dir = [] {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/tastavox-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        static const std::string removeAtExit = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removeAtExit, ignored);
        });
        return pattern;
    }();
    return dir;
}

inline QString scratchPath(const char* name)
{
    return QString::fromStdString(scratchDir() + "/" + name);
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

inline QByteArray readFile(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return QByteArray(all.data(), qsizetype(all.size()));
}

inline bool exists(const QString& path)
{
    return std::filesystem::exists(path.toStdString());
}

// The names in the scratch folder, for "no stray file left behind" checks.
inline QList<QString> scratchEntries()
{
    QList<QString> names;
    for (const auto& entry : std::filesystem::directory_iterator(scratchDir()))
        names.append(QString::fromStdString(entry.path().filename().string()));
    return names;
}

[[noreturn]] inline void fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "\nPROPERTY FAILED at %s:%d: %s\n", file, line, what);
    std::abort();
}

} // namespace fuzz

#define FUZZ_CHECK(condition)                                                                                    \
    do {                                                                                                       \
        if (!(condition))                                                                                      \
            ::fuzz::fail(#condition, __FILE__, __LINE__);                                                      \
    } while (false)
