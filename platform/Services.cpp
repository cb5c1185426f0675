/*
 * Holds the one set of services in use, filled with the real ones at first access, even when that
 * access is a replacement.
 */
#include "platform/Services.h"

#include "platform/RealServices.h"

namespace platform {

namespace {
Services& current()
{
    static Services s = realServices();
    return s;
}
} // namespace

Services& services()
{
    return current();
}

Services installServices(const Services& replacement)
{
    Services previous = current();
    current() = replacement;
    return previous;
}

} // namespace platform
