/*
 * Paints the backdrop and carries the installation through in one call: connect the program group,
 * run the dialog, close. A failed connection is reported but not fatal, because the dialog then
 * gets a null group and skips the menu entries.
 */
#include "install/app/InstallBackdrop.h"

#include "install/app/InstallDialog.h"
#include "install/app/InstallMessages.h"
#include "platform/Services.h"

#include <QPainter>

InstallBackdrop::InstallBackdrop(const QString& sourceDir, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , source(sourceDir)
    , group(ProgramGroup::userFolders())
{
    setObjectName(QStringLiteral("InstallBackdrop"));
    setWindowTitle(QStringLiteral("#INSTALLATION#"));
    // paintEvent() fills the whole rectangle itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void InstallBackdrop::runInstallation()
{
    const bool connected = group.connect();
    if (!connected)
        installMessage(this,
                       QStringLiteral("Kann keine Verbindung zum Programm-Manager aufbauen."
                                      "Sie müssen das Icon selbst einrichten."),
                       QStringLiteral("Fehler"), platform::mb::Ok | platform::mb::IconExclamation, 20);
    InstallDialog dialog(source, connected ? &group : nullptr, this);
    platform::services().dialogs->runDialog(dialog);
    close();
}

void InstallBackdrop::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 255));
    QFont font(QStringLiteral("Arial"));
    // A tenth of the window height, so 108 on a 1080-pixel screen, and at least 1 because
    // setPixelSize() does not accept 0.
    font.setPixelSize(std::max(1, height() / 10));
    font.setWeight(QFont::Black);
    font.setStyleStrategy(QFont::PreferQuality);
    p.setFont(font);
    const QString title = QStringLiteral("IHR TASTAVOX");
    const QRect area(0, 0, width(), height());
    p.setPen(Qt::black);
    // The black copy goes first, 7 pixels further right and down than the white one, which then
    // covers it except for the shadow.
    p.drawText(area.translated(17, 17), Qt::AlignLeft | Qt::AlignTop, title);
    p.setPen(Qt::white);
    p.drawText(area.translated(10, 10), Qt::AlignLeft | Qt::AlignTop, title);
}
