#pragma once
// The help window: one page at a time, links between the pages, back and forward, the
// contents page and a search within the page.
#include <QUrl>
#include <QWidget>

class QLineEdit;
class QToolButton;
class QLabel;

namespace platform {

class HelpBrowser;

class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows a page; home is the page the contents button leads to.
    void showPage(const QString& path, const QString& home);

    HelpBrowser* browser() const { return view; }
    QLineEdit* searchField() const { return search; }
    // Searches the page from the cursor on, wrapping once; false when nothing was found.
    bool findNext();

private:
    void updateTitle();

    HelpBrowser* view = nullptr;
    QLineEdit* search = nullptr;
    QLabel* searchResult = nullptr;
    QUrl homePage;
};

} // namespace platform
