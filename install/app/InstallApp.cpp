/*
 * Sets the style and icon, then covers the primary screen with the backdrop and lets the
 * installation run from the event loop.
 */
#include "install/app/InstallApp.h"

#include "install/app/InstallBackdrop.h"
#include "install/app/InstallPictures.h"

#include <QDir>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

InstallApp::InstallApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("install"));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        setStyle(fusion);
    setWindowIcon(installPictures::installIcon(32));
}

InstallApp::~InstallApp() = default;

int InstallApp::run()
{
    // The medium is the folder of the installer's own program file, links resolved.
    backdrop = std::make_unique<InstallBackdrop>(QDir(applicationDirPath()).canonicalPath());
    backdrop->setGeometry(primaryScreen()->geometry());
    backdrop->show();
    // The zero timer fires only once exec() is running, so the close() that ends runInstallation()
    // meets a live event loop and can end the program.
    QTimer::singleShot(0, backdrop.get(), &InstallBackdrop::runInstallation);
    return exec();
}
