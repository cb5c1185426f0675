#pragma once
// Whether the system offers any audio output at all. Tests script the answer, so the question
// about a sound driver can be tried on a machine with or without sound.
namespace platform {

bool audioOutputAvailable();
void setScriptedAudioOutput(bool available);
void clearScriptedAudioOutput();

} // namespace platform
