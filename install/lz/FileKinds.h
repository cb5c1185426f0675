#pragma once
// Which files in a program directory belong to the user rather than to the program. The
// medium never carries the trainer's state; an installation over an existing one keeps the
// user's data unless the user agrees to replace it.
#include <string>

namespace lz {

// Files the trainer writes while it runs: settings, statistics, highscore, clipboard text,
// the lesson file's temporary copy. Never part of a medium.
bool isStateFile(const std::string& fileName);

// Files that hold the user's work: the state files above plus the files the trainer ships
// but the user changes (own lessons in the lesson file, the game's words, recorded tunes).
bool isUserDataFile(const std::string& fileName);

} // namespace lz
