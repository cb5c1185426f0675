#pragma once
#include "platform/Services.h"

namespace platform {
// The real services on Qt, made once and kept for the program's run.
Services realServices();
} // namespace platform
