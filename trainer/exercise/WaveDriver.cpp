/*
 * Runs through three exits before it changes anything: an existing driver entry, a working audio
 * output, or an answer other than Yes. Only a Yes writes the entry, which silences later calls;
 * after a No the question returns next time.
 */
#include "trainer/exercise/WaveDriver.h"

#include "platform/AudioDevices.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/TrainerState.h"

void ensureWaveDriver(const TrainerState& state, QWidget* owner)
{
    auto& system = *platform::services().systemSettings;
    const QString section = QStringLiteral("Drivers");
    const QString key = QStringLiteral("Wave");
    if (!system.read(section, key, QString()).left(199).isEmpty())
        return;
    // A desktop with sound plays WAV files already; asking would only puzzle the learner.
    if (platform::audioOutputAvailable())
        return;
    const bool messageSounds = state.settings.messageSounds;
    const int install = beepMessageBox(messageSounds, 50, owner,
        QStringLiteral("Es ist kein Sound-Treiber für WAVE-Dateien installiert.\rSoll der Treiber für den "
                       "PC-Lautsprecher (SPEAKER.DRV) installiert werden ?"),
        QStringLiteral("Wichtig"), platform::mb::YesNo | platform::mb::IconQuestion);
    if (install != platform::answer::Yes)
        return;
    // Only the entry is stored; no driver is copied or loaded here. The path is joined without a
    // separator, so programDir must bring its own at the end.
    system.write(section, key, state.programDir + QStringLiteral("SPEAKER.DRV"));
    // There is no system to restart here; the answer changes nothing.
    beepMessageBox(messageSounds, 40, owner, QStringLiteral("Windows neustarten, um Änderungen zu aktivieren ?"),
        QStringLiteral("Frage"), platform::mb::YesNo | platform::mb::IconQuestion);
}
