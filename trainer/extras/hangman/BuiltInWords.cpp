/*
 * Supplies a fixed list of words that is encoded while compiling and decoded one word at a time at
 * run time. storedWords() passes each literal through stored(), and the result becomes the
 * constant table words. builtInWord() takes an entry from it and undoes the shift with
 * unscrambleText(), so both sides must agree on scrambleKey. The table never changes after the
 * build, so there is no set-up step and no order of calls to keep.
 */
#include "trainer/extras/hangman/BuiltInWords.h"

#include "trainer/extras/hangman/WordFile.h"

#include <array>

namespace {

// Room of one stored word; the longest fallback word is far shorter.
constexpr int storedRoom = 22;

// A fixed array, so that the whole table can be a compile-time constant. The word has no
// terminator: length alone tells where it ends, and the bytes behind it stay zero.
struct StoredWord {
    std::array<unsigned char, storedRoom> bytes{};
    unsigned char length = 0;
};

// Turns a UTF-8 literal of Latin-1 letters into scrambled Windows-1252 bytes while compiling,
// so the program file holds no readable word list. A character outside Latin-1 or a word too
// long stops the build.
consteval StoredWord stored(const char8_t* utf8)
{
    StoredWord word;
    for (int i = 0; utf8[i] != 0;) {
        unsigned int code = utf8[i];
        if (code >= 0x80) {
            // Accepts only a two-byte sequence, a lead byte 110xxxxx and one following byte
            // 10xxxxxx. A literal cut off after the lead byte fails here too, because its closing
            // zero is no following byte.
            if ((code & 0xE0) != 0xC0 || (utf8[i + 1] & 0xC0) != 0x80)
                throw "only Latin-1 letters";
            // Joins five bits of the lead byte and six of the next: Ü is C3 9C, which gives (3 <<
            // 6) | 1C = DC, the same byte as in Windows-1252. So TÜR takes four bytes in the
            // literal but three here.
            code = ((code & 0x1F) << 6) | (utf8[i + 1] & 0x3F);
            i += 2;
        }
        else {
            ++i;
        }
        // Two-byte sequences reach up to 7FF, so a letter such as Š (160) passes the test above
        // and is stopped here. The length is tested before writing: 22 letters fit, a 23rd ends
        // the build.
        if (code > 0xFF || word.length == storedRoom)
            throw "word too long or not Latin-1";
        // The cast keeps the low eight bits, so a sum above 255 wraps round; unscrambling has to
        // wrap the same way.
        word.bytes[word.length++] = static_cast<unsigned char>(code + scrambleKey);
    }
    return word;
}

// The plain words live only inside the compiler's evaluation.
constexpr std::size_t wordCount = 250;

consteval std::array<StoredWord, wordCount> storedWords()
{
    const char8_t* const plain[] = {
        u8"HAUS", u8"BAUM", u8"AUTO", u8"HUND", u8"KATZE", u8"MAUS", u8"TISCH", u8"STUHL", u8"FENSTER", u8"TÜR",
        u8"BLUME", u8"GARTEN", u8"SCHULE", u8"LEHRER", u8"KIND", u8"MUTTER", u8"VATER", u8"BRUDER", u8"SCHWESTER",
        u8"FREUND", u8"STADT", u8"DORF", u8"BAHNHOF", u8"ZUG", u8"FLUGZEUG", u8"SCHIFF", u8"FAHRRAD", u8"BRIEF",
        u8"BUCH", u8"ZEITUNG", u8"TASTATUR", u8"COMPUTER", u8"BILDSCHIRM", u8"DRUCKER", u8"TELEFON", u8"KÜCHE",
        u8"ZIMMER", u8"BETT", u8"SCHRANK", u8"LAMPE", u8"SPIEGEL", u8"TEPPICH", u8"KISSEN", u8"DECKE", u8"WOLKE",
        u8"SONNE", u8"MOND", u8"STERN", u8"HIMMEL", u8"REGEN", u8"SCHNEE", u8"WINTER", u8"SOMMER", u8"FRÜHLING",
        u8"HERBST", u8"MONTAG", u8"FREITAG", u8"SONNTAG", u8"MORGEN", u8"ABEND", u8"NACHT", u8"STUNDE", u8"MINUTE",
        u8"WOCHE", u8"MONAT", u8"APFEL", u8"BIRNE", u8"KIRSCHE", u8"BANANE", u8"ZITRONE", u8"KARTOFFEL",
        u8"TOMATE", u8"GURKE", u8"ZWIEBEL", u8"BROT", u8"BUTTER", u8"KÄSE", u8"MILCH", u8"WASSER", u8"KAFFEE",
        u8"ZUCKER", u8"SALZ", u8"PFEFFER", u8"SUPPE", u8"KUCHEN", u8"TORTE", u8"GABEL", u8"MESSER", u8"LÖFFEL",
        u8"TELLER", u8"TASSE", u8"FLASCHE", u8"GLAS", u8"PFERD", u8"KUH", u8"SCHWEIN", u8"SCHAF", u8"ZIEGE",
        u8"HUHN", u8"ENTE", u8"GANS", u8"VOGEL", u8"FISCH", u8"ADLER", u8"ELEFANT", u8"GIRAFFE", u8"LÖWE",
        u8"TIGER", u8"AFFE", u8"BÄR", u8"WOLF", u8"FUCHS", u8"HASE", u8"IGEL", u8"SCHILDKRÖTE", u8"SCHMETTERLING",
        u8"BIENE", u8"AMEISE", u8"SPINNE", u8"BERG", u8"TAL", u8"MEER", u8"INSEL", u8"STRAND", u8"WALD", u8"WIESE",
        u8"FELD", u8"ACKER", u8"BRÜCKE", u8"KIRCHE", u8"TURM", u8"BURG", u8"MARKT", u8"LADEN", u8"GELD", u8"MÜNZE",
        u8"RECHNUNG", u8"ARBEIT", u8"BÜRO", u8"FIRMA", u8"URLAUB", u8"REISE", u8"KOFFER", u8"KARTE", u8"PAPIER",
        u8"BLEISTIFT", u8"FÜLLER", u8"HEFT", u8"TAFEL", u8"KREIDE", u8"SCHERE", u8"LINEAL", u8"UHR", u8"KALENDER",
        u8"GESCHENK", u8"GEBURTSTAG", u8"FEST", u8"MUSIK", u8"KLAVIER", u8"GITARRE", u8"GEIGE", u8"TROMMEL",
        u8"LIED", u8"TANZ", u8"BALL", u8"SPIEL", u8"MANNSCHAFT", u8"POKAL", u8"HANDSCHUH", u8"MÜTZE", u8"SCHAL",
        u8"JACKE", u8"MANTEL", u8"HOSE", u8"HEMD", u8"KLEID", u8"SCHUH", u8"STIEFEL", u8"KNOPF", u8"TASCHE",
        u8"SCHLÜSSEL", u8"FAMILIE", u8"ONKEL", u8"TANTE", u8"NACHBAR", u8"ARZT", u8"KRANKENHAUS", u8"APOTHEKE",
        u8"POLIZEI", u8"FEUERWEHR", u8"BÄCKER", u8"GÄRTNER", u8"BAUER", u8"KÖNIG", u8"KÖNIGIN", u8"PRINZ",
        u8"RITTER", u8"DRACHE", u8"ZAUBERER", u8"HEXE", u8"RIESE", u8"ZWERG", u8"KERZE", u8"FEUER", u8"RAUCH",
        u8"EISEN", u8"GOLD", u8"SILBER", u8"HOLZ", u8"STEIN", u8"SAND", u8"ERDE", u8"LUFT", u8"WIND", u8"STURM",
        u8"GEWITTER", u8"BLITZ", u8"DONNER", u8"NEBEL", u8"TRAUM", u8"FRAGE", u8"ANTWORT", u8"WORT", u8"SATZ",
        u8"BUCHSTABE", u8"ZAHL", u8"FINGER", u8"HAND", u8"KOPF", u8"NASE", u8"OHR", u8"AUGE", u8"MUND", u8"ZAHN",
        u8"HERZ", u8"RÜCKEN", u8"SCHULTER", u8"KNIE", u8"NAME", u8"SPRACHE", u8"KAMERA", u8"RADIO", u8"FERNSEHER",
        u8"LAUTSPRECHER", u8"MASCHINE", u8"MOTOR", u8"RAKETE", u8"PLANET", u8"KOMET", u8"SCHREIBMASCHINE"
    };
    // Adding or removing a word without changing wordCount stops the build here, before the loop
    // could read past the list or drop words from its end.
    static_assert(sizeof(plain) / sizeof(plain[0]) == wordCount);
    std::array<StoredWord, wordCount> out;
    for (std::size_t i = 0; i < wordCount; ++i)
        out[i] = stored(plain[i]);
    return out;
}

// constexpr forces the evaluation into the build, so the program starts with the finished table.
constexpr auto words = storedWords();

} // namespace

int builtInWordCount()
{
    return int(words.size());
}

// The range is tested before the index is used, so a wrong number gives an empty word and no
// access outside the table.
QByteArray builtInWord(int i)
{
    if (i < 0 || i >= builtInWordCount())
        return {};
    const StoredWord& word = words[std::size_t(i)];
    // The length is passed along because the stored bytes have no terminator, and because a
    // shifted letter could itself be zero.
    return unscrambleText(QByteArray(reinterpret_cast<const char*>(word.bytes.data()), word.length));
}
