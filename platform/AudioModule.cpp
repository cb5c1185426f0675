#include "platform/AudioModule.h"

#include "platform/AudioBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtDebug>
#include <mutex>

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
} // namespace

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
