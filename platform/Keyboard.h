#pragma once
// Keyboard services: the Shift state at this moment, dropping key presses typed ahead,
// and the translation of key events into the trainer's keystroke commands.
#include <QtGlobal>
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

// Key presses typed before this moment are to be dropped: the key-event filter asks
// typedAhead() for each press as it arrives. Nothing else waiting is run or dropped.
void discardKeyDowns();
// True for a press whose event time stamp (the desktop's clock) is not later than the last
// discard. Events without a time stamp (0) are never judged typed ahead.
bool typedAhead(quint64 timestamp);
// Each input event from the desktop reports its time stamp here, so the desktop's clock can be
// read at a discard.
void noteInputTime(quint64 timestamp);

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
