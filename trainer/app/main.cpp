/*
 * Begins the font warm-up before building the application and waits for it before run().
 */
#include "platform/FontWarmUp.h"
#include "trainer/app/TrainerApp.h"

int main(int argc, char** argv)
{
    platform::FontWarmUp fonts;
    TrainerApp app(argc, argv);
    fonts.wait();
    return app.run();
}
