// Kill test of the two files the trainer rewrites: a child process stores a lesson into the
// lesson file and a value into the INI file over and over, switching between two versions,
// and is killed with SIGKILL at random moments. After every kill each file must be exactly one
// of its two versions, and no more than one helper file per file may be left beside them.
//
//   crash_saves [kills] [seed]     the driver (default 40 kills, seed from the clock)
//   crash_saves --save-loop DIR    the child; prints one line once a first round is stored
#include "platform/IniFile.h"
#include "tests/support/ScriptedServices.h"
#include "trainer/core/LessonFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const QString lessonName = QStringLiteral("FINGRAFO.DAT");
const QString iniName = QStringLiteral("FINGRAFO.INI");
constexpr int ownLesson = fixedLessonCount + 1;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Long texts and a long INI file, so that a good share of the kills lands inside a write.
QByteArray practiceText(int version)
{
    QByteArray text;
    while (text.size() < 1900)
        text += version ? "jkl\xf6 asdf " : "fdsa \xf6lkj ";
    return text;
}

QByteArray startingIni()
{
    QByteArray ini = "[Ton]\r\nMsg=1\r\nKlick=1\r\n\r\n[Tempo]\r\nTempo=410\r\n\r\n[Lektion]\r\n";
    for (int i = 0; i < 400; ++i)
        ini += "Benutzer" + QByteArray::number(i) + "=" + QByteArray::number(i % 20 + 1) + "\r\n";
    return ini + "\r\n[Allgem]\r\nCursor=187\r\n";
}

bool saveVersion(const QString& dir, int version)
{
    const QByteArray text = practiceText(version);
    if (storeOwnLesson(dir + '/' + lessonName, ownLesson, text, text.left(900)) != StoreResult::stored)
        return false;
    return platform::writeIniString("Lektion", "Anna", version ? "12" : "7", dir + '/' + iniName);
}

int saveLoop(const QString& dir)
{
    platform::ScriptedServices scripted; // a failure would otherwise open a message box
    for (long round = 0;; ++round) {
        if (!saveVersion(dir, int(round % 2))) {
            std::fprintf(stderr, "crash_saves: a save failed in round %ld\n", round);
            return 1;
        }
        if (round == 1) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}

struct Child {
    pid_t pid = -1;
    int readyPipe = -1;
};

Child startChild(const QString& dir)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        const QByteArray d = QFile::encodeName(dir);
        ::execl("/proc/self/exe", "crash_saves", "--save-loop", d.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    return { pid, fds[0] };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--save-loop")
        return saveLoop(QFile::decodeName(argv[2]));

    const int kills = argc > 1 ? std::atoi(argv[1]) : 40;
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10))
                                   : unsigned(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937 random(seed);
    std::printf("crash_saves: %d kills, seed %u\n", kills, seed);

    QTemporaryDir work;
    const QString dir = work.path();
    platform::ScriptedServices scripted;
    if (!QFile::copy(QStringLiteral(TASTAVOX_DATA_DIR "/FINGRAFO.DAT"), dir + '/' + lessonName)) {
        std::fprintf(stderr, "crash_saves: cannot copy the lesson course\n");
        return 1;
    }
    QFile::setPermissions(dir + '/' + lessonName, QFile::ReadOwner | QFile::WriteOwner);
    {
        QFile ini(dir + '/' + iniName);
        if (!ini.open(QIODevice::WriteOnly) || ini.write(startingIni()) < 0)
            return 1;
    }

    // The two versions of each file, made by the same saves the child makes. A round's length
    // sets the range of the kill moments.
    QByteArray lessonVersion[2], iniVersion[2];
    const auto started = std::chrono::steady_clock::now();
    for (int version = 0; version < 2; ++version) {
        if (!saveVersion(dir, version)) {
            std::fprintf(stderr, "crash_saves: the first saves failed\n");
            return 1;
        }
        lessonVersion[version] = readAll(dir + '/' + lessonName);
        iniVersion[version] = readAll(dir + '/' + iniName);
    }
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started) / 2;
    std::uniform_int_distribution<long> moment(0, std::max<long>(1000, 3 * long(round.count())));

    int seen[2][2] = {};
    int killsLeavingHelpers = 0;
    for (int k = 0; k < kills; ++k) {
        const Child child = startChild(dir);
        char ready[8] = {};
        if (child.pid < 0 || ::read(child.readyPipe, ready, sizeof ready) <= 0) {
            std::fprintf(stderr, "crash_saves: the saving process did not start or stopped early\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        ::close(child.readyPipe);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            std::fprintf(stderr, "crash_saves: the saving process ended by itself (status %d)\n", status);
            return 1;
        }

        const QByteArray lesson = readAll(dir + '/' + lessonName);
        const QByteArray ini = readAll(dir + '/' + iniName);
        const int l = lesson == lessonVersion[0] ? 0 : lesson == lessonVersion[1] ? 1 : -1;
        const int i = ini == iniVersion[0] ? 0 : ini == iniVersion[1] ? 1 : -1;
        if (l < 0 || i < 0) {
            std::fprintf(stderr, "crash_saves: after kill %d the %s is neither the old nor the new version\n", k + 1,
                l < 0 ? "lesson file" : "INI file");
            return 1;
        }
        ++seen[0][l];
        ++seen[1][i];

        // Beside the two files: at most one helper file of each.
        int lessonHelpers = 0;
        int iniHelpers = 0;
        for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (name == lessonName || name == iniName)
                continue;
            if (name.startsWith(iniName))
                ++iniHelpers;
            else
                ++lessonHelpers;
        }
        if (lessonHelpers > 1 || iniHelpers > 1) {
            std::fprintf(stderr, "crash_saves: after kill %d, %d helper files of the lesson file and %d of the INI "
                                 "file are left\n", k + 1, lessonHelpers, iniHelpers);
            for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System))
                std::fprintf(stderr, "  %s\n", qPrintable(name));
            return 1;
        }
        killsLeavingHelpers += lessonHelpers + iniHelpers > 0 ? 1 : 0;
    }
    std::printf("crash_saves: %d kills survived; lesson file old/new %d/%d, INI file old/new %d/%d; "
                "%d kills left a helper file, never more than one per file\n",
        kills, seen[0][0], seen[0][1], seen[1][0], seen[1][1], killsLeavingHelpers);
    return 0;
}
