#pragma once
// Makes sure the system can play WAV sound before a feature relies on it (dictation, the click
// file, the music studio). Only a system without any audio output is asked about a driver; the
// system settings file remembers the answer.
class QWidget;
struct TrainerState;

void ensureWaveDriver(const TrainerState& state, QWidget* owner);
