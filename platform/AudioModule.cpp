#include "platform/AudioModule.h"

#include "platform/AudioBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>
#include <chrono>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#ifndef TASTAVOX_AUDIO_MODULE
#define TASTAVOX_AUDIO_MODULE "libtastavox_audio.so"
#endif

namespace platform {

namespace {
std::mutex loading;
bool tried = false;
AudioBackend* loaded = nullptr;
QString chosenFile;

AudioBackend* load(const QString& file)
{
    // Never unloaded: the back end's threads and Qt's plug-ins live as long as the program.
    auto* library = new QLibrary(file);
    auto factory = reinterpret_cast<AudioBackendFactory>(library->resolve(audioBackendFactoryName));
    if (!factory) {
        qInfo().noquote() << QStringLiteral("Keine Tonausgabe: das Modul %1 fehlt oder lässt sich nicht laden (%2).")
                                 .arg(QDir::toNativeSeparators(file), library->errorString());
        delete library;
        return nullptr;
    }
    AudioBackend* backend = factory(audioBackendVersion);
    if (!backend)
        qInfo().noquote() << QStringLiteral("Keine Tonausgabe: das Modul %1 gehört zu einer anderen Programmversion.")
                                 .arg(QDir::toNativeSeparators(file));
    return backend;
}
bool isSocket(const QString& path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

bool namesAServer(const QString& clientConf)
{
    QFile conf(clientConf);
    return conf.open(QIODevice::ReadOnly | QIODevice::Text) && clientConfigNamesServer(conf.read(64 * 1024));
}

// The sound module plays through a PulseAudio server (PipeWire offers one too). Where the
// server's client library would find one: the variables, the configured server, the local
// sockets; or a user's server it would start itself. Only a clear no keeps the module out.
bool soundServerMayExist()
{
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    const QString runtime = qEnvironmentVariable("PULSE_RUNTIME_PATH");
    const QString xdgRuntime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isSocket(runtime.isEmpty() ? QString() : runtime + QStringLiteral("/native"))
        || isSocket(xdgRuntime.isEmpty() ? QString() : xdgRuntime + QStringLiteral("/pulse/native"))
        || isSocket(QStringLiteral("/run/pulse/native")) || isSocket(QStringLiteral("/var/run/pulse/native")))
        return true;
    QStringList confs { QStringLiteral("/etc/pulse/client.conf") };
    const QDir confDir(QStringLiteral("/etc/pulse/client.conf.d"));
    // Filtered by hand: a wildcard filter is matched with a regular expression too.
    for (const QString& name : confDir.entryList(QDir::Files))
        if (name.endsWith(QLatin1String(".conf")))
            confs << confDir.filePath(name);
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
    confs << configHome + QStringLiteral("/pulse/client.conf");
    for (const QString& conf : confs)
        if (namesAServer(conf))
            return true;
    // The client library starts a user's own server when none runs, never one for root.
    return ::getuid() != 0 && QFileInfo(QStringLiteral("/usr/bin/pulseaudio")).isExecutable();
}
} // namespace

bool clientConfigNamesServer(const QByteArray& text)
{
    // Plain string work: a regular expression here would load and compile the pattern library
    // in every start of the program, for a few lines of configuration.
    static constexpr QByteArrayView key("default-server");
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith(key) && line.sliced(key.size()).trimmed().startsWith('='))
            return true;
    }
    return false;
}

QString audioModuleFile()
{
    std::lock_guard lock(loading);
    if (!chosenFile.isEmpty())
        return chosenFile;
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return dir + QStringLiteral("/" TASTAVOX_AUDIO_MODULE);
}

void setAudioModuleFile(const QString& file)
{
    std::lock_guard lock(loading);
    chosenFile = file;
}

void setAudioBackend(AudioBackend* backend)
{
    std::lock_guard lock(loading);
    tried = true;
    loaded = backend;
}

namespace {
bool noSoundServer()
{
    if (soundServerMayExist())
        return false;
    static std::once_flag noted;
    std::call_once(noted, [] { qInfo("Keine Tonausgabe: kein Sound-Server (PulseAudio) erreichbar."); });
    return true;
}
} // namespace

AudioBackend* audioOutputBackend()
{
    {
        std::lock_guard lock(loading);
        if (tried)
            return loaded;
    }
    return noSoundServer() ? nullptr : audioBackend();
}

bool soundOutputRuledOut()
{
    {
        std::lock_guard lock(loading);
        if (tried)
            return loaded == nullptr;
    }
    // A server started later is found within this long.
    static constexpr auto lookAgainAfter = std::chrono::seconds(2);
    static std::mutex looking;
    static std::chrono::steady_clock::time_point lookedAt;
    static bool lookedBefore = false;
    static bool none = false;
    std::lock_guard lock(looking);
    const auto now = std::chrono::steady_clock::now();
    if (!lookedBefore || now - lookedAt >= lookAgainAfter) {
        none = noSoundServer();
        lookedAt = now;
        lookedBefore = true;
    }
    return none;
}

AudioBackend* audioBackend()
{
    const QString file = audioModuleFile();
    std::lock_guard lock(loading);
    if (!tried) {
        tried = true;
        loaded = load(file);
    }
    return loaded;
}

} // namespace platform
