#include "trainer/app/TrainerApp.h"

int main(int argc, char** argv)
{
    TrainerApp app(argc, argv);
    return app.run();
}
