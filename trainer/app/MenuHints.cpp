/*
 * Maps a menu command's id to its one-line German description by searching a constant table. The
 * ids are those the menu items carry, so MainMenu::commandOf supplies a fitting argument; its 0
 * for an item without a command has no row and gives an empty hint.
 */
#include "trainer/app/MenuHints.h"

#include <array>
#include <utility>

QString menuHint(int id)
{
    // Built once, on the first call. The count must follow the rows: one row too many does not
    // compile, and a spare element would hold id 0 with a null text.
    static const std::array<std::pair<int, const char*>, 31> hints { {
        { 501, "Start der unter \"Trainiere..\" eingestellten Übung" },
        { 502, "Das Programm bzw. die aktuelle Übung wird beendet" },
        { 511, "Üben einer der vorhandenen Lektionen" },
        { 512, "Training spezielle Finger" },
        { 513, "Wahl einer Textdatei als Übungsvorlage" },
        { 515, "Diktiermodus aktivieren bzw. deaktivieren" },
        { 521, "Tempoeinstellung des Lauftextes für alle Übungen" },
        { 522, "Änderungen von Schrift und Farbe" },
        { 523, "Änderungen von Sound und Ton" },
        { 525, "Speichern aller Einstellungen" },
        { 526, "Systemeinstellung Tastatur" },
        { 527, "Betrachten des Windows- und DOS-Zeichensatzes" },
        { 528, "Ergebnisse des Lektionen-Trainings" },
        { 529, "Fingerbelegung der Tastatur" },
        { 531, "Erstellen einer neuen Lektion" },
        { 532, "Ansehen der 15 besten Tipper" },
        { 533, "Start einer kleinen Tip-Demonstration" },
        { 534, "Nutzung der Tastatur als Klavier" },
        { 535, "Start des bekannten Wortratespieles" },
        { 536, "Abspielen und editieren von Musikstücken" },
        { 537, "Anzeige Ihrer Tagesform" },
        { 538, "Erläuterung der Spielregeln" },
        { 539, "Hinzufügen neuer Ratewörter" },
        { 541, "Hilfe-Übersicht des Programmes" },
        { 542, "Gebrauchsanweisung der Windows-Hilfe" },
        { 543, "Richtlinien zum Schreiben" },
        { 544, "Erlernen des 10-Finger-Systems" },
        { 546, "Über den Autor ... " },
        { 550, "Ergebnisse jedes einzelnen Fingers" },
        { 551, "Grafische Auswertung der Tipergebnisse" },
        { 552, "Änderungen der Länge der Lektionsteile" },
    } };
    // The ids have gaps, so they cannot serve as an index; each is compared in turn, and the order
    // of the rows does not matter.
    for (const auto& [hintId, text] : hints)
        if (hintId == id)
            return QString::fromUtf8(text);
    return {};
}
