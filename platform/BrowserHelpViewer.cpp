#include "platform/BrowserHelpViewer.h"

#include "platform/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {
// The viewer's own help, asked for under the old help engine's name.
bool isViewerHelp(const QString& helpFile)
{
    return QFileInfo(helpFile).fileName().compare(QLatin1String("WINHELP.HLP"), Qt::CaseInsensitive) == 0;
}
} // namespace

BrowserHelpViewer::~BrowserHelpViewer()
{
    // A window left at the program's end goes with the application object; without one
    // it may no longer be touched.
    if (helpWindow && QCoreApplication::instance())
        delete helpWindow.data();
}

QString BrowserHelpViewer::helpDir() const
{
    const QString base = programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir;
    return QDir(base).filePath(QStringLiteral("help"));
}

QString BrowserHelpViewer::topicPath(const QString& helpFile, int context) const
{
    const QDir dir(helpDir());
    if (isViewerHelp(helpFile))
        return dir.filePath(QStringLiteral("hilfe.html"));
    return dir.filePath(QStringLiteral("%1.html").arg(context));
}

void BrowserHelpViewer::showTopic(const QString& helpFile, int context)
{
    show(topicPath(helpFile, context));
}

void BrowserHelpViewer::showContents(const QString& helpFile)
{
    show(topicPath(helpFile, contentsContext));
}

void BrowserHelpViewer::close(const QString&)
{
    if (helpWindow)
        helpWindow->close();
}

void BrowserHelpViewer::show(const QString& path)
{
    if (!helpWindow)
        helpWindow = new HelpWindow;
    helpWindow->showPage(path, topicPath(QStringLiteral("FINGRAFO.HLP"), contentsContext));
}

} // namespace platform
