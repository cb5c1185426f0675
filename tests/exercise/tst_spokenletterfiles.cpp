/*
 * Checks how a character byte is turned into the names of its spoken WAV files, and whether those
 * names, the generator's table and the shipped files agree. The name tests need only the mapping
 * functions, while the later ones also read the data directory and the table in the source tree.
 * The table checks work in both directions: each row must have its file, and each voice file must
 * have its row.
 */
#include "trainer/exercise/SpokenLetterFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {
// Every character the German keyboard types without AltGr.
QList<unsigned char> typeableCharacters()
{
    QList<unsigned char> chars;
    // Stops before @, which needs AltGr on a German keyboard, as do the brackets, the backslash,
    // the braces, the pipe and the tilde that the other ranges leave out.
    for (int c = ' '; c <= '?'; ++c)
        chars << static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c)
        chars << static_cast<unsigned char>(c);
    for (int c : { '^', '_', '`' })
        chars << static_cast<unsigned char>(c);
    for (int c = 'a'; c <= 'z'; ++c)
        chars << static_cast<unsigned char>(c);
    // Latin-1 codes of the paragraph sign, the degree sign, the capital umlauts, the sharp s and
    // the small umlauts.
    for (int c : { 0xA7, 0xB0, 0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC })
        chars << static_cast<unsigned char>(c);
    return chars;
}

QDir dataDir()
{
    return QDir(QStringLiteral(TASTAVOX_DATA_DIR));
}

// Rows of tools/sounds/letters.tsv, the table the sound script generates the files from.
QList<QPair<int, QString>> letterTable()
{
    QList<QPair<int, QString>> rows;
    QFile file(dataDir().filePath(QStringLiteral("../../tools/sounds/letters.tsv")));
    // A table that cannot be opened gives an empty list and no error, so callers have to notice
    // that themselves.
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        // Lines with any other number of fields are skipped silently. As the line was trimmed
        // first, a row whose third field is empty loses its last tab, counts two fields and is
        // dropped too. The code must be decimal: toInt turns anything else, such as 0x61, into 0.
        if (fields.size() == 3)
            rows.append({ fields[0].toInt(), fields[1] });
    }
    return rows;
}
} // namespace

class SpokenLetterFilesTest : public QObject {
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<int>("c");
        QTest::addColumn<QStringList>("candidates");
        auto row = [](const char* name, int c, QStringList names) { QTest::newRow(name) << c << names; };
        // The order matters, since the first name is the preferred one. The character's own case
        // comes first, whichever it is.
        row("small letter, then capital", 'a', { "~a.wav", "~A.wav" });
        row("capital falls back to small", 'Q', { "~Q.wav", "~q.wav" });
        // The blank takes the name ~_.wav, so the underscore needs a word of its own in the next
        // row.
        row("blank speaks from the underscore's file name", ' ', { "~_.wav" });
        row("underscore has its own word", '_', { "~Unterstrich.wav" });
        row("digit", '7', { "~7.wav" });
        row("comma keeps its character", ',', { "~,.wav" });
        row("slash never in a name", '/', { "~Schraegstrich.wav" });
        row("question mark is a wildcard", '?', { "~Fragezeichen.wav" });
        row("quote", '"', { "~Anfuehrungszeichen.wav" });
        row("umlaut as UTF-8", 0xC4, { QStringLiteral("~Ä.wav"), QStringLiteral("~ä.wav") });
        row("sharp s has no capital", 0xDF, { QStringLiteral("~ß.wav") });
        row("paragraph sign", 0xA7, { "~Paragraph.wav" });
        row("backslash has no file", '\\', {});
        row("pipe has no file", '|', {});
        row("tilde has no file", '~', {});
        row("control character", 0x0D, {});
        row("euro sign", 0x80, {});
    }
    void names()
    {
        QFETCH(int, c);
        QFETCH(QStringList, candidates);
        QCOMPARE(spokenLetterCandidates(static_cast<unsigned char>(c)), candidates);
        // For an empty list value(0) gives an empty string, so a character without candidates must
        // give an empty file name.
        QCOMPARE(spokenLetterFile(static_cast<unsigned char>(c)), candidates.value(0));
    }

    // Whatever the byte, the name stays one plain file in the program directory.
    void noByteMakesAnUnsafeName()
    {
        // Shuts out path separators, wildcards, quotes, some shell characters and control codes,
        // and asks for at least one character between the tilde and the ending.
        static const QRegularExpression safe(QStringLiteral("^~[^/\\\\:*?\"<>|;$`'\\x00-\\x1f\\x7f]+\\.wav$"));
        // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop
        // would never end.
        for (int c = 0; c < 256; ++c) {
            for (const QString& name : spokenLetterCandidates(static_cast<unsigned char>(c)))
                QVERIFY2(safe.match(name).hasMatch(), qPrintable(QStringLiteral("%1: %2").arg(c).arg(name)));
        }
    }

    // The script's table and this module must agree, and every row's file is shipped.
    void generatorTableMatches()
    {
        const auto rows = letterTable();
        // Guards against an unreadable or badly split table, with which the loop below would pass
        // without checking anything.
        QVERIFY(rows.size() > 60);
        for (const auto& [code, name] : rows) {
            // Compares with the first candidate only, so a row for a capital would have to name
            // the capital's file, not the small letter it falls back to.
            QCOMPARE(spokenLetterFile(static_cast<unsigned char>(code)), name);
            QVERIFY2(dataDir().exists(name), qPrintable(name));
        }
    }

    void everyTypeableCharacterIsSpoken()
    {
        const QDir dir = dataDir();
        for (unsigned char c : typeableCharacters()) {
            const QStringList names = spokenLetterCandidates(c);
            // Here any candidate will do: for Q it is enough that ~q.wav exists.
            const bool found = std::any_of(names.begin(), names.end(), [&](const QString& n) { return dir.exists(n); });
            QVERIFY2(found, qPrintable(QStringLiteral("character %1 (%2)").arg(int(c)).arg(names.join(u' '))));
        }
    }

    // A file left over from an older table would be shipped but never played.
    void noStrayVoiceFiles()
    {
        QSet<QString> known;
        for (const auto& row : letterTable())
            known.insert(row.second);
        // If no voice file were found, this loop would pass without a check; generatorTableMatches
        // catches that case, because it looks for the file of every row. An empty table, in turn,
        // makes the first file found fail here.
        const QStringList shipped = dataDir().entryList({ QStringLiteral("~*") }, QDir::Files);
        for (const QString& name : shipped)
            QVERIFY2(known.contains(name), qPrintable(name));
    }
};

QTEST_MAIN(SpokenLetterFilesTest)
#include "tst_spokenletterfiles.moc"
