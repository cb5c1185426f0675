#include "trainer/app/MainMenu.h"

#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

namespace {

// A separator in the menu bar puts the menus after it at the right edge when the style
// asks for drawn menu-bar separators; this style only turns that on for the bar.
class RightAlignHelpStyle final : public QProxyStyle {
public:
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DrawMenuBarSeparator)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

MainMenu::MainMenu(QMenuBar& bar, QObject& styleOwner)
{
    auto* style = new RightAlignHelpStyle;
    style->setParent(&styleOwner);
    bar.setStyle(style);

    QMenu* m = addPopup(bar, QStringLiteral("&Datei"), 0);
    addItem(m, 501, QStringLiteral("&Start"));
    m->addSeparator();
    addItem(m, 502, QStringLiteral("&Beenden"));

    m = addPopup(bar, QStringLiteral("&Trainiere"), 1);
    addItem(m, 511, QStringLiteral("&Lektionen..."));
    addItem(m, 512, QStringLiteral("&Finger..."));
    addItem(m, 513, QStringLiteral("T&extvorlage..."));
    m->addSeparator();
    addItem(m, 515, QStringLiteral("Übung &diktieren lassen"));

    m = addPopup(bar, QStringLiteral("&Auswertung"), 2);
    addItem(m, 528, QStringLiteral("&Lektionen"));
    addItem(m, 550, QStringLiteral("&Tasten && Buchstaben"));
    addItem(m, 551, QStringLiteral("&Grafiken"));

    m = addPopup(bar, QStringLiteral("Too&ls"), 3);
    addItem(m, 529, QStringLiteral("&Fingerbelegung"));
    addItem(m, 531, QStringLiteral("&Neue Lektion"));
    addItem(m, 532, QStringLiteral("&Highscore"));
    addItem(m, 533, QStringLiteral("&Demo"));

    m = addPopup(bar, QStringLiteral("&Einstellungen"), 4);
    addItem(m, 521, QStringLiteral("&Tempo\tF2"));
    addItem(m, 522, QStringLiteral("&Schrift && Farben"));
    addItem(m, 523, QStringLiteral("To&n"));
    addItem(m, 552, QStringLiteral("&Lektionenaufbau"));
    addItem(m, 526, QStringLiteral("S&ystem Tastatur"));
    m->addSeparator();
    addItem(m, 525, QStringLiteral("&Einstellungen speichern"));

    m = addPopup(bar, QStringLiteral("E&xtras"), 5);
    addItem(m, 534, QStringLiteral("&Klavier"));
    addItem(m, 536, QStringLiteral("&Tonstudio"));
    addItem(m, 537, QStringLiteral("&Bio-Rhythmus"));
    QMenu* game = m->addMenu(QStringLiteral("&Galgenraten"));
    menus[popupCount] = game;
    addItem(game, 535, QStringLiteral("&Start"));
    addItem(game, 538, QStringLiteral("Spiel&regeln"));
    addItem(game, 539, QStringLiteral("&Neue Wörter"));
    addItem(m, 527, QStringLiteral("&ASCII-Tabelle"));

    bar.addSeparator();
    m = addPopup(bar, QStringLiteral("&Hilfe"), 6);
    addItem(m, 541, QStringLiteral("Inde&x\tF1"));
    addItem(m, 542, QStringLiteral("&Hilfe verwenden"));
    addItem(m, 547, QStringLiteral("&Einführung"));
    addItem(m, 544, QStringLiteral("&Tips fürs Tippen"));
    addItem(m, 543, QStringLiteral("&Korrespondenz"));
    m->addSeparator();
    addItem(m, 546, QStringLiteral("&Über ..."));

    QAction* lessons = items.at(511);
    lessons->setCheckable(true);
    lessons->setChecked(true);
}

QMenu* MainMenu::addPopup(QMenuBar& bar, const QString& title, int position)
{
    QMenu* menu = bar.addMenu(title);
    popups[position] = menu;
    menus[position] = menu;
    return menu;
}

QAction* MainMenu::addItem(QMenu* menu, int id, const QString& text)
{
    // The text after the tab is shown as the key; the keys themselves arrive through the
    // keyboard translation, so no shortcut is registered here.
    QAction* a = menu->addAction(text);
    a->setData(id);
    items[id] = a;
    return a;
}

QAction* MainMenu::action(int id) const
{
    auto it = items.find(id);
    return it == items.end() ? nullptr : it->second;
}

int MainMenu::commandOf(const QAction* action)
{
    if (!action)
        return 0;
    bool ok = false;
    const int id = action->data().toInt(&ok);
    return ok ? id : 0;
}
