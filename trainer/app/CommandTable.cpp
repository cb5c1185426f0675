/*
 * Holds the menu as one flat constant array and serves it whole through commandTable() or searched
 * for a single hint through menuHint(). The order of the rows is the structure: the rows after a
 * popup belong to it until the next popup, and a submenu runs from its start row to its end row.
 * The array and its strings live as long as the program, so the span and the pointers in it stay
 * valid.
 */
#include "trainer/app/CommandTable.h"

#include <array>

namespace {

using C = CommandId;
// C {} only fills the field here. It is the enum's zero value and may equal a real command, so the
// kind must be checked before the id is used.
constexpr CommandRow popup(const char* title) { return { RowKind::popup, C {}, title, nullptr, nullptr }; }
// The parameters put the hint before the key, since few items have a key, while the row stores the
// key first. Both are plain character pointers, so the compiler would not notice a mix-up.
constexpr CommandRow item(C id, const char* text, const char* hint, const char* key = nullptr)
{
    return { RowKind::item, id, text, key, hint };
}
constexpr CommandRow separator { RowKind::separator, C {}, nullptr, nullptr, nullptr };

// The array's type and length are deduced from the entries, so a new row needs no count changed,
// but each entry must already be a CommandRow; hence the submenu rows name the type. In the texts
// a single & marks the access key and && shows as one ampersand.
constexpr std::array rows {
    popup("&Datei"),
    item(C::start, "&Start", "Start der unter \"Trainiere..\" eingestellten Übung"),
    separator,
    item(C::quit, "&Beenden", "Das Programm bzw. die aktuelle Übung wird beendet"),

    popup("&Trainiere"),
    item(C::lessons, "&Lektionen...", "Üben einer der vorhandenen Lektionen"),
    item(C::fingerDrill, "&Finger...", "Training spezielle Finger"),
    item(C::textTemplate, "T&extvorlage...", "Wahl einer Textdatei als Übungsvorlage"),
    separator,
    item(C::dictation, "Übung &diktieren lassen", "Diktiermodus aktivieren bzw. deaktivieren"),

    popup("&Auswertung"),
    item(C::lessonStatistics, "&Lektionen", "Ergebnisse des Lektionen-Trainings"),
    item(C::keyStatistics, "&Tasten && Buchstaben", "Ergebnisse jedes einzelnen Fingers"),
    item(C::charts, "&Grafiken", "Grafische Auswertung der Tipergebnisse"),

    popup("Too&ls"),
    item(C::fingerMap, "&Fingerbelegung", "Fingerbelegung der Tastatur"),
    item(C::lessonEditor, "&Neue Lektion", "Erstellen einer neuen Lektion"),
    item(C::highscore, "&Highscore", "Ansehen der 15 besten Tipper"),
    item(C::demo, "&Demo", "Start einer kleinen Tip-Demonstration"),

    popup("&Einstellungen"),
    item(C::tempo, "&Tempo", "Tempoeinstellung des Lauftextes für alle Übungen", "F2"),
    item(C::fontColour, "&Schrift && Farben", "Änderungen von Schrift und Farbe"),
    item(C::sound, "To&n", "Änderungen von Sound und Ton"),
    item(C::lessonStructure, "&Lektionenaufbau", "Änderungen der Länge der Lektionsteile"),
    item(C::systemKeyboard, "S&ystem Tastatur", "Systemeinstellung Tastatur"),
    separator,
    item(C::saveSettings, "&Einstellungen speichern", "Speichern aller Einstellungen"),

    popup("E&xtras"),
    item(C::piano, "&Klavier", "Nutzung der Tastatur als Klavier"),
    item(C::studio, "&Tonstudio", "Abspielen und editieren von Musikstücken"),
    item(C::biorhythm, "&Bio-Rhythmus", "Anzeige Ihrer Tagesform"),
    CommandRow { RowKind::submenu, C {}, "&Galgenraten", nullptr, nullptr },
    item(C::hangmanStart, "&Start", "Start des bekannten Wortratespieles"),
    item(C::hangmanRules, "Spiel&regeln", "Erläuterung der Spielregeln"),
    item(C::hangmanWords, "&Neue Wörter", "Hinzufügen neuer Ratewörter"),
    CommandRow { RowKind::submenuEnd, C {}, nullptr, nullptr, nullptr },
    item(C::characterTable, "&ASCII-Tabelle", "Betrachten des Windows- und DOS-Zeichensatzes"),

    popup("&Hilfe"),
    item(C::helpIndex, "Inde&x", "Hilfe-Übersicht des Programmes", "F1"),
    item(C::helpUsage, "&Hilfe verwenden", "Gebrauchsanweisung der Windows-Hilfe"),
    item(C::helpIntroduction, "&Einführung", nullptr),
    item(C::helpTips, "&Tips fürs Tippen", "Erlernen des 10-Finger-Systems"),
    item(C::helpCorrespondence, "&Korrespondenz", "Richtlinien zum Schreiben"),
    separator,
    item(C::about, "&Über ...", "Über den Autor ... "),
};

} // namespace

std::span<const CommandRow> commandTable()
{
    return rows;
}

// Searches the rows from the top, and an id that is not in the table gives an empty string as
// well.
QString menuHint(int id)
{
    // The kind is tested first so that the filler id of a title or separator cannot match.
    for (const CommandRow& row : rows)
        if (row.kind == RowKind::item && idOf(row.id) == id && row.hint)
            return QString::fromUtf8(row.hint);
    return {};
}
