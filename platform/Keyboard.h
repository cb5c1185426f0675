#pragma once
// Keyboard services: the Shift state at this moment, dropping key presses typed ahead,
// and the translation of key events into the trainer's keystroke commands.
#include <optional>

class QKeyEvent;

namespace platform {

// True when a Shift key is down for the key being handled: the state the key event carried
// (see setEventShift), else the state now (scripted in tests through setScriptedShift).
bool shiftDown();
// The Shift state of the key event about to be handled; nullopt once it has been handled.
// A click sound may block between two keys, so the live state can belong to a later key.
void setEventShift(std::optional<bool> down);
void setScriptedShift(bool down);
void clearScriptedShift();

// Drops every key press still waiting in the event queue.
void discardKeyDowns();

// Waiting for the release of the key being handled, without holding up the window: from now
// on the auto-repeated presses of that key are dropped until it comes up. The key-event filter
// reports presses and releases through the two functions below.
void awaitKeyRelease();
bool keyReleaseAwaited();
// A press of the key identified by keyId (scan code, or the key when there is none); false
// when the press is a repeat to drop. Call before handling the press.
bool acceptKeyPress(int keyId, bool autoRepeat);
void keyReleased(int keyId, bool autoRepeat);

} // namespace platform
