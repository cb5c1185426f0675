#pragma once
// Binds each menu command to the one handler its feature registered. Keystrokes (0 ... 255)
// never come here; the window hands them to the exercise engine.
#include "trainer/core/Ids.h"

#include <functional>
#include <map>
#include <vector>

class CommandRouter {
public:
    using Handler = std::function<void()>;

    // One handler per command; registering a command twice is a programming error.
    void add(CommandId id, Handler handler);
    // Runs the handler; false when no feature handles the command.
    bool dispatch(int id) const;
    bool handles(CommandId id) const { return handlers.count(idOf(id)) != 0; }

    // Called whenever the learner opens or walks the menu: modes that own the keyboard
    // (piano, word game, finger map) end there.
    void addMenuListener(std::function<void()> listener) { menuListeners.push_back(std::move(listener)); }
    void menuOpened() const;

private:
    std::map<int, Handler> handlers;
    std::vector<std::function<void()>> menuListeners;
};
