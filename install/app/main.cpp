/*
 * Builds the application object and returns the result of run() as the exit status.
 */
#include "install/app/InstallApp.h"

int main(int argc, char** argv)
{
    InstallApp app(argc, argv);
    return app.run();
}
