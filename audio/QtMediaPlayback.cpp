/*
 * Plays a local file through QMediaPlayer, attaching the outputs before the source is set and
 * starting only if no error has shown by then.
 */
#include "audio/QtMediaPlayback.h"

#include <QUrl>
#include <QVideoWidget>

QtMediaPlayback::QtMediaPlayback(const QString& absolutePath, bool withVideo, const QString& title)
{
    player.setAudioOutput(&output);
    if (withVideo) {
        video = std::make_unique<QVideoWidget>();
        video->setWindowTitle(title);
        video->resize(480, 360);
        player.setVideoOutput(video.get());
        video->show();
    }
    player.setSource(QUrl::fromLocalFile(absolutePath));
    if (ok())
        player.play();
}

QtMediaPlayback::~QtMediaPlayback()
{
    // Members are destroyed in reverse order, the video widget and audio output before the player,
    // so playback ends while both still exist.
    player.stop();
}
