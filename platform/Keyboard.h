#pragma once
// Keyboard services: the Shift state at this moment, dropping key presses typed ahead,
// and the translation of key events into the trainer's keystroke commands.
class QKeyEvent;

namespace platform {

// True when a Shift key is down now (scripted in tests through setScriptedShift).
bool shiftDown();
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
