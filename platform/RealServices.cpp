/*
 * Builds the set of working services as function-local statics, so they are created at the first
 * call and later calls return pointers to the same objects. The pointers are not owned by the
 * receiver.
 */
#include "platform/RealServices.h"

#include "platform/AudioNoteDriver.h"
#include "platform/BrowserHelpViewer.h"
#include "platform/IniSystemSettings.h"
#include "platform/ProcessStarter.h"
#include "platform/QtClipboard.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtMediaCommands.h"
#include "platform/QtWavPlayer.h"

namespace platform {

Services realServices()
{
    static SystemClock clock;
    static QtDialogs dialogs;
    static AudioNoteDriver notes;
    static QtWavPlayer wav;
    static QtClipboard clipboard;
    static QtFileDialogs fileDialogs;
    static BrowserHelpViewer help;
    static ProcessStarter starter;
    static IniSystemSettings systemSettings;
    static QtMediaCommands media;
    // Positional initialisation: the order must follow the field order in Services.
    return { &clock, &dialogs, &notes, &wav, &clipboard, &fileDialogs, &help, &starter, &systemSettings, &media };
}

} // namespace platform
