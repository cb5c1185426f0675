#include "platform/QtMediaCommands.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

namespace platform {

std::pair<QString, QString> splitMediaCommand(const QString& command)
{
    const QString trimmed = command.trimmed();
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return { trimmed.toLower(), QString() };
    return { trimmed.left(blank).toLower(), trimmed.mid(blank + 1).trimmed() };
}

struct QtMediaCommands::Playback {
    QMediaPlayer player;
    QAudioOutput output;
    std::unique_ptr<QVideoWidget> video;
};

QtMediaCommands::QtMediaCommands() = default;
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
    auto playback = std::make_unique<Playback>();
    playback->player.setAudioOutput(&playback->output);
    if (suffix == QLatin1String("avi")) {
        playback->video = std::make_unique<QVideoWidget>();
        playback->video->setWindowTitle(info.fileName());
        playback->video->resize(480, 360);
        playback->player.setVideoOutput(playback->video.get());
        playback->video->show();
    }
    playback->player.setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    if (playback->player.error() != QMediaPlayer::NoError)
        return { false,
            QStringLiteral("Die Datei %1 kann nicht abgespielt werden: %2")
                .arg(name, playback->player.errorString()) };
    playback->player.play();
    playing[name] = std::move(playback);
    return { true, QStringLiteral("Die Datei %1 wird abgespielt.").arg(name) };
}

MediaResult QtMediaCommands::close(const QString& name)
{
    const auto it = playing.find(name);
    if (it == playing.end())
        return { false, QStringLiteral("Die Datei %1 wird nicht abgespielt.").arg(name) };
    it->second->player.stop();
    playing.erase(it);
    return { true, QStringLiteral("Die Wiedergabe von %1 wurde beendet.").arg(name) };
}

} // namespace platform
