#pragma once
// Asynchronous WAV playback: a new sound cuts the previous one; a missing file is silent.
#include <QString>
#include <utility>
#include <vector>

namespace platform {

class WavPlayer {
public:
    virtual ~WavPlayer() = default;
    virtual void playAsync(const QString& path) = 0;
    virtual void stop() = 0;
};

// Media commands: "play " or "close " followed by a file name (the name may hold blanks).
// The result says whether the command was carried out, with a German text for the user.
struct MediaResult {
    bool ok = false;
    QString message;
};

class MediaCommands {
public:
    virtual ~MediaCommands() = default;
    virtual MediaResult send(const QString& command) = 0;
};

// Splits a media command into its verb (lower case) and the file name after the first blank.
std::pair<QString, QString> splitMediaCommand(const QString& command);


} // namespace platform
