/*
 * Shows help pages in a window with contents, back and forward buttons and a search within the
 * page. showPage() is the way in: it remembers the contents page, loads the requested one and
 * brings the window to the front. The view's signals then keep the buttons and the title in step
 * with the page on display, including pages reached through links.
 */
#include "platform/HelpWindow.h"

#include "platform/HelpBrowser.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QTextCursor>
#include <QToolBar>
#include <QVBoxLayout>

namespace platform {

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Hilfe"));
    // An open help window must not keep the program alive after its main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(720, 560);

    view = new HelpBrowser(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    QAction* contents = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("&Inhalt"));
    QAction* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("&Zurück"));
    QAction* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("&Vorwärts"));
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    // There is no history yet; from here on the view's availability signals switch both buttons.
    back->setEnabled(false);
    forward->setEnabled(false);
    bar->addSeparator();

    bar->addWidget(new QLabel(QStringLiteral(" Suchen: "), bar));
    search = new QLineEdit(bar);
    search->setPlaceholderText(QStringLiteral("Wort auf dieser Seite"));
    search->setClearButtonEnabled(true);
    search->setMaximumWidth(220);
    bar->addWidget(search);
    QAction* next = bar->addAction(QStringLiteral("&Weitersuchen"));
    next->setShortcut(QKeySequence::FindNext);
    searchResult = new QLabel(bar);
    bar->addWidget(searchResult);

    // Closing only hides the window, since it is not set to delete itself, so a later showPage()
    // can use it again.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    auto* find = new QShortcut(QKeySequence::Find, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(view, 1);

    connect(contents, &QAction::triggered, this, [this] {
        // The address is invalid until the first showPage(), and the button does nothing until
        // then.
        if (homePage.isValid())
            view->setSource(homePage);
    });
    connect(back, &QAction::triggered, view, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, view, &QTextBrowser::forward);
    connect(view, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(view, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(view, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);
    connect(search, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
    // A "nicht gefunden" belongs to the word just searched, so editing the word removes it.
    connect(search, &QLineEdit::textChanged, searchResult, &QLabel::clear);
    connect(next, &QAction::triggered, this, &HelpWindow::findNext);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    connect(find, &QShortcut::activated, search, [this] {
        search->setFocus();
        search->selectAll();
    });
}

void HelpWindow::showPage(const QString& path, const QString& home)
{
    homePage = QUrl::fromLocalFile(home);
    const QUrl url = QUrl::fromLocalFile(path);
    // Asking again for the page already on display reads it afresh from disk, so a changed or
    // newly added file shows up.
    if (view->source() == url)
        view->reload();
    else
        view->setSource(url);
    updateTitle();
    show();
    raise();
    activateWindow();
}

bool HelpWindow::findNext()
{
    const QString text = search->text();
    if (text.isEmpty())
        return false;
    // The search runs on from the text cursor, and a hit becomes the selection, so repeated calls
    // step from one hit to the next. An empty field returns false before cursor or message is
    // touched.
    bool found = view->find(text);
    if (!found) {
        // Start again at the top once, as a reader expects of a search within one page.
        QTextCursor cursor = view->textCursor();
        cursor.movePosition(QTextCursor::Start);
        view->setTextCursor(cursor);
        found = view->find(text);
    }
    searchResult->setText(found ? QString() : QStringLiteral(" nicht gefunden"));
    return found;
}

void HelpWindow::updateTitle()
{
    // Pages without a title leave the plain "Hilfe". The note for a missing page has a title too,
    // giving "Hilfe – Hilfeseite nicht gefunden".
    const QString page = view->documentTitle();
    setWindowTitle(page.isEmpty() ? QStringLiteral("Hilfe") : QStringLiteral("Hilfe – %1").arg(page));
}

} // namespace platform
