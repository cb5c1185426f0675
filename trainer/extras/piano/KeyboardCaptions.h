#pragma once
// The on-screen keyboard dressed as a piano: note names on the 24 piano keys, the other
// character keys (and optionally the modifier keys) blank. The captions it replaces are kept
// and put back exactly as they were.
#include <QString>
#include <map>

class ExerciseView;

class KeyboardCaptions {
public:
    void showNoteNames(ExerciseView& view, bool blankModifiers);
    // Puts back every caption changed since showNoteNames; nothing when none was.
    void restore(ExerciseView& view);
    bool active() const { return !saved.empty(); }

private:
    void set(ExerciseView& view, int id, const QString& text);

    std::map<int, QString> saved;
};
