#pragma once
// Media commands: "play" starts a WAV or video file without waiting for it (a video gets a
// window of its own), "close" stops it and lets go of it. The playing itself is the sound
// module's (AudioBackend); without it a file is refused with a reason. MIDI files have no
// synthesizer here; they are refused with a plain German message.
#include "platform/Media.h"

#include <QString>
#include <map>
#include <memory>

namespace platform {

class MediaPlayback;

class QtMediaCommands final : public MediaCommands {
public:
    QtMediaCommands();
    ~QtMediaCommands() override;
    MediaResult send(const QString& command) override;

private:
    MediaResult play(const QString& name);
    MediaResult close(const QString& name);

    std::map<QString, std::unique_ptr<MediaPlayback>> playing;
};

} // namespace platform
