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

} // namespace platform
