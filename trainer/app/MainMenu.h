#pragma once
// The menu "MENUE": seven popups with the program's commands. Items carry their command
// identifier in QAction::data(); the window connects them.
#include <QObject>
#include <array>
#include <map>

class QAction;
class QMenu;
class QMenuBar;

class MainMenu {
public:
    static constexpr int popupCount = 7;

    // Fills the bar; "&Hilfe" goes to the right edge where the style allows.
    explicit MainMenu(QMenuBar& bar, QObject& styleOwner);

    QAction* action(int id) const;
    QMenu* popup(int position) const { return popups.at(position); }
    const std::map<int, QAction*>& actions() const { return items; }
    // Every menu, the "&Galgenraten" submenu included.
    const std::array<QMenu*, popupCount + 1>& allMenus() const { return menus; }

    static int commandOf(const QAction* action);

private:
    QMenu* addPopup(QMenuBar& bar, const QString& title, int position);
    QAction* addItem(QMenu* menu, int id, const QString& text);

    std::array<QMenu*, popupCount> popups {};
    std::array<QMenu*, popupCount + 1> menus {};
    std::map<int, QAction*> items;
};
