/*
 * Turns the numbers a copy can fail with into German sentences and puts messages before the user.
 * The two functions are independent: a caller can take the text from the first and hand it to the
 * second with a caption and style. Neither keeps any state.
 */
#include "install/app/InstallMessages.h"

#include "platform/Services.h"

// Zero also ends in the default text, so ask only after a copy has failed.
QString copyErrorText(int code)
{
    switch (code) {
    case -1:
        return QStringLiteral("Das Handle, das die Quelldatei bezeichnet, war ungültig.");
    case -2:
        return QStringLiteral("Das Handle, das die Zieldatei bezeichnet, war ungültig.");
    case -3:
        return QStringLiteral("Das Format der Quelldatei war ungültig.");
    case -4:
        return QStringLiteral("Es steht nicht genügend Speicherplatz für die Ausgabedatei zur Verfügung.");
    case -5:
        return QStringLiteral("Es steht nicht genügend Speicher für die benötigten Puffer zur Verfügung.");
    case -6:
        return QStringLiteral("Das Handle, das die internen Datenstrukturen bezeichnet, ist ungültig.");
    case -7:
        return QStringLiteral("Der eingegebene Parameter ist außerhalb des erlaubten Bereichs.");
    case -8:
        return QStringLiteral("Die Datei wurde mit einem unbekannten Algorithmus komprimiert.");
    default:
        return QStringLiteral("Es ist ein Fehler beim Kopieren aufgetreten.");
    }
}

int installMessage(QWidget* owner, const QString& text, const QString& caption, int style, int beepCode)
{
    // The platform's dialogs service must be set before the first message, since the pointer is
    // used straight away.
    platform::Dialogs& dialogs = *platform::services().dialogs;
    dialogs.beep(beepCode);
    return dialogs.messageBox(owner, text, caption, style);
}
