#pragma once
// The application object: creates the main window and runs the message loop.
#include <QApplication>
#include <memory>

class TrainerWindow;

class TrainerApp : public QApplication {
    Q_OBJECT
public:
    TrainerApp(int& argc, char** argv);
    ~TrainerApp() override;
    int run();

private:
    std::unique_ptr<TrainerWindow> window;
};
