#pragma once
// Reads the system's font configuration and font caches on a thread of its own while the
// application connects to the display and builds its first window. The first text laid out
// would otherwise do that work on the main thread, in front of the first window on screen.
// Construct it before the application object; wait() before the first text is measured, so
// that the library's configuration is never built twice at once.
#include <thread>

namespace platform {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void wait();

private:
    std::thread worker;
};

} // namespace platform
