/*
 * Maps command numbers to handlers and calls the menu listeners in the order they were added.
 */
#include "trainer/core/CommandRouter.h"

#include <QtGlobal>

void CommandRouter::add(CommandId id, Handler handler)
{
    // emplace keeps an existing entry, so without assertions the first registration stays in
    // force.
    const bool added = handlers.emplace(idOf(id), std::move(handler)).second;
    Q_ASSERT_X(added, "CommandRouter::add", "command registered twice");
    Q_UNUSED(added);
}

bool CommandRouter::dispatch(int id) const
{
    const auto it = handlers.find(id);
    if (it == handlers.end())
        return false;
    // A copy: the handler may register or replace handlers while it runs.
    const Handler handler = it->second;
    handler();
    return true;
}

// A listener must not add listeners: that could invalidate the running loop.
void CommandRouter::menuOpened() const
{
    for (const auto& listener : menuListeners)
        listener();
}
