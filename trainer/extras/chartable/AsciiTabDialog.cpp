/*
 * Shows two lists of the same codes side by side, one per character set, which differ only in font
 * and in the function that supplies the row text. The constructor fills both lists once; after
 * that only their column width changes. An event filter on the two viewports catches each resize
 * and has fitColumns() set the grid of both lists again.
 */
#include "trainer/extras/chartable/AsciiTabDialog.h"

#include "platform/DialogControls.h"
#include "platform/PngPixmap.h"
#include "trainer/extras/chartable/CharacterTable.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a new label per call, since a widget can have only one place in a layout and each heading
// takes two.
QLabel* keyboardIcon(QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(platform::pngPixmap(QStringLiteral(":/KEYBOARD.png")));
    icon->setFixedSize(32, 32);
    return icon;
}

// row turns a code into its line of text. Code 1 lands in list row 0, so the code is the row
// number plus 1.
QListWidget* characterList(QWidget* parent, const QFont& font, QString (*row)(int))
{
    auto* list = new QListWidget(parent);
    list->setFont(font);
    // Top to bottom, then the next column, as a multi-column list box fills.
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(true);
    // Columns are added sideways, so only horizontal scrolling is needed. As neither bar comes or
    // goes, the bars cannot change the viewport size and set off another fit.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int code = 1; code <= characterTableRows; ++code)
        list->addItem(row(code));
    list->setCurrentRow(0);
    list->setMinimumSize(230, 300);
    return list;
}

} // namespace

AsciiTabDialog::AsciiTabDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ASCIITAB"));
    setWindowTitle(QStringLiteral("WINDOWS- und DOS - Zeichensatz"));

    QFont ansiFont = font();
    // Both lists get the same size, 1.15 times the dialog's: 9 points become 10.35.
    ansiFont.setPointSizeF(ansiFont.pointSizeF() * 1.15);
    QFont oemFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    oemFont.setPointSizeF(ansiFont.pointSizeF());

    ansiList = characterList(this, ansiFont, ansiRowText);
    ansiList->setAccessibleName(QStringLiteral("ANSI-Zeichensatz WINDOWS"));
    tagControl(ansiList, 101);
    oemList = characterList(this, oemFont, oemRowText);
    oemList->setAccessibleName(QStringLiteral("OEM-Zeichensatz DOS"));
    tagControl(oemList, 102);

    auto* ansiHeading = new QLabel(QStringLiteral("ANSI-Zeichensatz \nWINDOWS"), this);
    auto* oemHeading = new QLabel(QStringLiteral("OEM-Zeichensatz \nDOS"), this);
    for (QLabel* heading : {ansiHeading, oemHeading}) {
        heading->setAlignment(Qt::AlignCenter);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    ansiHeading->setBuddy(ansiList);
    oemHeading->setBuddy(oemList);

    auto* okButton = new QPushButton(QStringLiteral("&Ok"), this);
    okButton->setDefault(true);
    tagControl(okButton, 1);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout;
    auto headingRow = [&](QLabel* heading) {
        auto* row = new QHBoxLayout;
        row->addWidget(keyboardIcon(this));
        row->addWidget(heading, 1);
        row->addWidget(keyboardIcon(this));
        return row;
    };
    grid->addLayout(headingRow(ansiHeading), 0, 0);
    grid->addLayout(headingRow(oemHeading), 0, 1);
    grid->addWidget(ansiList, 1, 0);
    grid->addWidget(oemList, 1, 1);
    grid->setHorizontalSpacing(16);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(okButton);
    buttonRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttonRow);
    // The filter sits on the viewports because fitColumns() measures them, not the list frames. It
    // is installed after both list pointers are set, as one resize refits both lists.
    ansiList->viewport()->installEventFilter(this);
    oemList->viewport()->installEventFilter(this);
    resize(560, 460);
    ansiList->setFocus();
}

QWidget* AsciiTabDialog::control(int id) const
{
    return findControl(this, id);
}

// The event is passed on to the base class and not swallowed, so the list still handles its own
// resize.
bool AsciiTabDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitColumns();
    return QDialog::eventFilter(watched, event);
}

void AsciiTabDialog::fitColumns()
{
    // Two columns of half the list's width each, as the old list boxes were set up.
    for (QListWidget* list : {ansiList, oemList}) {
        // With a font height of 18 a row takes 20 pixels, so a viewport 300 high holds 15 rows and
        // the 255 codes fill 17 columns. A viewport 231 wide gives columns of 115, rounded down so
        // that two fit; below a width of 120 the minimum of 60 applies.
        const int rowHeight = list->fontMetrics().height() + 2;
        list->setGridSize(QSize(qMax(60, list->viewport()->width() / 2), rowHeight));
    }
}
