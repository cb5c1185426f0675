#pragma once
// The help viewer: opens the trainer's help topics by context number in a window of its own,
// which stays open beside the program. Topics are HTML pages in the "help" folder of the
// program directory: <context>.html for the trainer's help, hilfe.html for the viewer's own.
#include "platform/Desktop.h"
#include "platform/HelpWindow.h"

#include <QPointer>

namespace platform {

class BrowserHelpViewer final : public HelpViewer {
public:
    static constexpr int contentsContext = 201;

    BrowserHelpViewer() = default;
    ~BrowserHelpViewer() override;
    BrowserHelpViewer(const BrowserHelpViewer&) = delete;
    BrowserHelpViewer& operator=(const BrowserHelpViewer&) = delete;

    void showTopic(const QString& helpFile, int context) override;
    void showContents(const QString& helpFile) override;
    void close(const QString& helpFile) override;

    // The directory holding the "help" folder; the executable's directory unless set.
    void setProgramDir(const QString& dir) { programDir = dir; }
    QString topicPath(const QString& helpFile, int context) const;
    // The window once it has been opened, else null.
    HelpWindow* window() const { return helpWindow; }

private:
    QString helpDir() const;
    void show(const QString& path);

    QString programDir;
    QPointer<HelpWindow> helpWindow;
};

} // namespace platform
