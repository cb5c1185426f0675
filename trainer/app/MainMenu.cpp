#include "trainer/app/MainMenu.h"

#include "trainer/app/CommandTable.h"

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

    QMenu* popupMenu = nullptr;
    QMenu* current = nullptr;
    int position = 0;
    for (const CommandRow& row : commandTable()) {
        switch (row.kind) {
        case RowKind::popup:
            // The last popup, "&Hilfe", stands apart at the right edge.
            if (position == popupCount - 1)
                bar.addSeparator();
            popupMenu = current = addPopup(bar, QString::fromUtf8(row.text), position++);
            break;
        case RowKind::item: {
            QString text = QString::fromUtf8(row.text);
            if (row.key)
                text += QLatin1Char('\t') + QString::fromLatin1(row.key);
            addItem(current, idOf(row.id), text);
            break;
        }
        case RowKind::separator:
            current->addSeparator();
            break;
        case RowKind::submenu:
            current = popupMenu->addMenu(QString::fromUtf8(row.text));
            menus[popupCount] = current;
            break;
        case RowKind::submenuEnd:
            current = popupMenu;
            break;
        }
    }

    QAction* lessons = items.at(idOf(CommandId::lessons));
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
