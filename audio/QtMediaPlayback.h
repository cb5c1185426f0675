#pragma once
// One media file playing on Qt Multimedia; a video gets a window of its own.
#include "platform/AudioBackend.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <memory>

class QVideoWidget;

class QtMediaPlayback final : public platform::MediaPlayback {
public:
    QtMediaPlayback(const QString& absolutePath, bool withVideo, const QString& title);
    ~QtMediaPlayback() override;

    bool ok() const { return player.error() == QMediaPlayer::NoError; }
    QString errorString() const { return player.errorString(); }

private:
    QMediaPlayer player;
    QAudioOutput output;
    std::unique_ptr<QVideoWidget> video;
};
