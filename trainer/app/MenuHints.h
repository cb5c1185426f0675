#pragma once
// The hint shown in status field 3 while a menu item is highlighted.
#include <QString>

// Empty when the item has no hint (popup titles, closing the menu, "&Einführung").
QString menuHint(int id);
