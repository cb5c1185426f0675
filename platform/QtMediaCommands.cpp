/*
 * Carries out text commands that start and stop media files. A command is split into verb and file
 * name, and the verb selects the handler; each running playback is owned by a map keyed by the
 * name as written. Removing an entry is therefore what ends a playback, and closing needs the same
 * spelling that started it.
 */
#include "platform/QtMediaCommands.h"

#include "platform/AudioBackend.h"
#include "platform/AudioModule.h"

#include <QFileInfo>

namespace platform {

// "PLAY  my song.wav" gives "play" and "my song.wav": only the first blank separates, and extra
// blanks around the name are trimmed. Without a blank, the whole text is the verb and the name is
// empty.
std::pair<QString, QString> splitMediaCommand(const QString& command)
{
    const QString trimmed = command.trimmed();
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return { trimmed.toLower(), QString() };
    return { trimmed.left(blank).toLower(), trimmed.mid(blank + 1).trimmed() };
}

QtMediaCommands::QtMediaCommands() = default;
// Defined here because the header only forward-declares MediaPlayback, and unique_ptr needs the
// complete type to delete it.
QtMediaCommands::~QtMediaCommands() = default;

MediaResult QtMediaCommands::send(const QString& command)
{
    const auto [verb, name] = splitMediaCommand(command);
    if (name.isEmpty())
        return { false, QStringLiteral("Der Befehl braucht einen Dateinamen.") };
    if (verb == QLatin1String("play"))
        return play(name);
    if (verb == QLatin1String("close"))
        return close(name);
    return { false, QStringLiteral("Unbekannter Befehl \"%1\".").arg(verb) };
}

// A missing file or a MIDI file is refused before the running playback of that name is closed, so
// it plays on. Once past those checks the old playback is gone, even if the back end then fails to
// start the new one.
MediaResult QtMediaCommands::play(const QString& name)
{
    const QFileInfo info(name);
    if (!info.isFile())
        return { false, QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(name) };
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("mid") || suffix == QLatin1String("midi") || suffix == QLatin1String("rmi"))
        return { false,
            QStringLiteral("MIDI-Dateien können nicht abgespielt werden: auf diesem System ist kein "
                           "MIDI-Synthesizer eingerichtet.") };
    (void)close(name);
    AudioBackend* backend = audioBackend();
    if (!backend)
        return { false,
            QStringLiteral("Die Datei %1 kann nicht abgespielt werden: die Tonausgabe ist nicht eingerichtet.")
                .arg(name) };
    QString error;
    std::unique_ptr<MediaPlayback> playback
        = backend->playMedia(info.absoluteFilePath(), suffix == QLatin1String("avi"), info.fileName(), error);
    if (!playback)
        return { false, QStringLiteral("Die Datei %1 kann nicht abgespielt werden: %2").arg(name, error) };
    playing[name] = std::move(playback);
    return { true, QStringLiteral("Die Datei %1 wird abgespielt.").arg(name) };
}

MediaResult QtMediaCommands::close(const QString& name)
{
    const auto it = playing.find(name);
    if (it == playing.end())
        return { false, QStringLiteral("Die Datei %1 wird nicht abgespielt.").arg(name) };
    playing.erase(it); // stops it
    return { true, QStringLiteral("Die Wiedergabe von %1 wurde beendet.").arg(name) };
}

} // namespace platform
