#include "trainer/app/TrainerApp.h"

#include "trainer/app/TrainerWindow.h"

#include <QStyleFactory>

TrainerApp::TrainerApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("fingrafo"));
    // No display name: the desktop would append it to every title, the menu hints included.
    setApplicationVersion(QStringLiteral("1.0"));
    // The same bevelled three-dimensional controls on every desktop.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        setStyle(fusion);
}

TrainerApp::~TrainerApp() = default;

int TrainerApp::run()
{
    window = std::make_unique<TrainerWindow>();
    window->show();
    return exec();
}
