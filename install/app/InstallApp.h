#pragma once
// The installer's application object: it shows the backdrop over the whole screen and starts
// the installation once the backdrop is up.
#include <QApplication>
#include <memory>

class InstallBackdrop;

class InstallApp final : public QApplication {
    Q_OBJECT
public:
    InstallApp(int& argc, char** argv);
    ~InstallApp() override;
    int run();

private:
    std::unique_ptr<InstallBackdrop> backdrop;
};
