#include "platform/AudioDevices.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <optional>

namespace platform {

namespace {
std::optional<bool> scriptedOutput;
}

bool audioOutputAvailable()
{
    if (scriptedOutput)
        return *scriptedOutput;
    return !QMediaDevices::audioOutputs().isEmpty();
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
