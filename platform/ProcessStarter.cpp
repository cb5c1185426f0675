/*
 * Launches programs that run on independently of this one; an empty program name is refused up
 * front.
 */
#include "platform/ProcessStarter.h"

#include <QProcess>

namespace platform {

bool ProcessStarter::start(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

} // namespace platform
