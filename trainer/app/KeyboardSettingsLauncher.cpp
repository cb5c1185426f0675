/*
 * Hands a fixed list of settings programs, with the arguments for their keyboard page, to the
 * platform's starter service.
 */
#include "trainer/app/KeyboardSettingsLauncher.h"

#include "platform/Desktop.h"
#include "platform/Services.h"

#include <QStringList>
#include <array>

bool startKeyboardSettings()
{
    struct Candidate {
        const char* program;
        QStringList arguments;
    };
    const std::array<Candidate, 8> candidates { {
        { "gnome-control-center", { QStringLiteral("keyboard") } },
        { "systemsettings", { QStringLiteral("kcm_keyboard") } },
        { "kcmshell6", { QStringLiteral("kcm_keyboard") } },
        { "kcmshell5", { QStringLiteral("kcm_keyboard") } },
        { "xfce4-keyboard-settings", {} },
        { "cinnamon-settings", { QStringLiteral("keyboard") } },
        { "mate-keyboard-properties", {} },
        { "lxqt-config-input", {} },
    } };
    auto* starter = platform::services().starter;
    // The order decides which program opens where several are installed: the first start that
    // reports success ends the search, and false means that none of them did.
    for (const auto& c : candidates)
        if (starter->start(QString::fromLatin1(c.program), c.arguments))
            return true;
    return false;
}
