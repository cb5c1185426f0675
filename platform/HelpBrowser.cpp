/*
 * Shows help pages and follows their links, handing external ones to the desktop. When a local
 * page does not exist, a German note naming the file and its folder is returned as the page
 * content.
 */
#include "platform/HelpBrowser.h"

#include <QFileInfo>

namespace platform {

HelpBrowser::HelpBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenExternalLinks(true);
    setOpenLinks(true);
}

QString HelpBrowser::missingPageText(const QString& path)
{
    const QFileInfo info(path);
    // Both parts are escaped because they go into HTML, and a single arg() call keeps a "%2"
    // within the file name from being replaced.
    return QStringLiteral("<html><head><title>Hilfeseite nicht gefunden</title></head><body>"
                          "<h2>Hilfeseite nicht gefunden</h2>"
                          "<p>Die Hilfeseite <b>%1</b> ist nicht vorhanden.</p>"
                          "<p>Gesucht wurde im Ordner:<br><tt>%2</tt></p>"
                          "<p>Bitte prüfen Sie, ob die Hilfedateien vollständig installiert sind. "
                          "Mit <b>Zurück</b> kehren Sie zur vorigen Seite zurück.</p>"
                          "</body></html>")
        .arg(info.fileName().toHtmlEscaped(), info.absolutePath().toHtmlEscaped());
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::HtmlResource && name.isLocalFile() && !QFileInfo(name.toLocalFile()).isFile())
        return missingPageText(name.toLocalFile());
    return QTextBrowser::loadResource(type, name);
}

} // namespace platform
