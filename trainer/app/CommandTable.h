#pragma once
// The menu "MENUE" as one table: each row is a popup title, an item with its command, text,
// key and hint, a separator, or the start and end of the word-game submenu. The menu bar,
// the hints in the status line and the greying by position are all built from it.
#include "trainer/core/Ids.h"

#include <QString>
#include <span>

enum class RowKind { popup, item, separator, submenu, submenuEnd };

struct CommandRow {
    RowKind kind;
    CommandId id; // items only
    const char* text; // menu text (UTF-8); for items without the key
    const char* key; // shown after a tab ("F1"), or null
    const char* hint; // status-line hint, or null
};

std::span<const CommandRow> commandTable();

// Empty when the item has no hint (popup titles, closing the menu, "&Einführung").
QString menuHint(int id);
