#include "platform/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace platform {

FontWarmUp::FontWarmUp()
{
    try {
        // The font library keeps what it read as its current configuration, which the
        // application's font database then uses as it is.
        worker = std::thread([] { FcInit(); });
    }
    catch (const std::system_error&) {
        // No thread: the first text reads the configuration as always.
    }
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (worker.joinable())
        worker.join();
}

} // namespace platform
