#pragma once
// Media commands on Qt Multimedia: "play" starts a WAV or video file without waiting for it
// (a video gets a window of its own), "close" stops it and lets go of it. MIDI files have no
// synthesizer here; they are refused with a plain German message.
#include "platform/Media.h"

#include <QString>
#include <map>
#include <memory>

class QMediaPlayer;
class QAudioOutput;
class QVideoWidget;

namespace platform {

class QtMediaCommands final : public MediaCommands {
public:
    QtMediaCommands();
    ~QtMediaCommands() override;
    MediaResult send(const QString& command) override;

private:
    struct Playback;
    MediaResult play(const QString& name);
    MediaResult close(const QString& name);

    std::map<QString, std::unique_ptr<Playback>> playing;
};

} // namespace platform
