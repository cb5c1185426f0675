/*
 * Answers from the scripted value while one is set, even a false one, and otherwise asks the
 * shared SoundOutput each time.
 */
#include "platform/AudioDevices.h"

#include "platform/SoundOutput.h"

#include <optional>

namespace platform {

namespace {
std::optional<bool> scriptedOutput;
}

bool audioOutputAvailable()
{
    if (scriptedOutput)
        return *scriptedOutput;
    return SoundOutput::shared().hasOutput();
}

void setScriptedAudioOutput(bool available)
{
    scriptedOutput = available;
}

void clearScriptedAudioOutput()
{
    scriptedOutput.reset();
}

} // namespace platform
