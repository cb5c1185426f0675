#pragma once
// Starts programs detached, with an argument list and never through a shell.
#include "platform/Desktop.h"

namespace platform {

class ProcessStarter final : public ProgramStarter {
public:
    bool start(const QString& program, const QStringList& arguments) override;
};

} // namespace platform
