#pragma once
// Starts the desktop's keyboard settings: the settings programs of the common Linux desktops
// are tried in turn until one starts.
bool startKeyboardSettings();
