#include "trainer/app/TrainerApp.h"

#include "trainer/app/TrainerWindow.h"

TrainerApp::TrainerApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("fingrafo"));
    setApplicationDisplayName(QStringLiteral("TASTAVOX"));
}

TrainerApp::~TrainerApp() = default;

int TrainerApp::run()
{
    window = std::make_unique<TrainerWindow>();
    window->show();
    return exec();
}
