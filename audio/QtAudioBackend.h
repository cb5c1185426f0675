#pragma once
// The sound module's back end on Qt Multimedia: the default output device for the sound
// thread's streams and a media player for the media commands.
#include "platform/AudioBackend.h"

class QtAudioBackend final : public platform::AudioBackend {
public:
    bool hasOutput() override;
    std::unique_ptr<platform::AudioStream> openOutput(int preferredRate, int bufferMs) override;
    std::unique_ptr<platform::MediaPlayback> playMedia(const QString& absolutePath, bool withVideo,
        const QString& title, QString& error) override;
};
