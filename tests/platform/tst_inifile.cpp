/*
 * Checks reading, writing and deleting INI entries by their effect on a real file: a test writes
 * exact bytes to TEST.INI, calls the function under test, and compares its result or the whole
 * file byte for byte. Comparing whole files is what shows that comments, blank lines, line ends
 * and stray lines survive a write. The tests share one temporary directory, so they set up the
 * file they need instead of relying on what an earlier test left. Some also list the directory,
 * because a save goes through a helper file that must not stay behind.
 */
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using namespace platform;

namespace {

// Gives a marker text when the file cannot be opened, so a comparison against expected bytes fails
// visibly and a missing file is not mistaken for an empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Makes every write beyond a few bytes fail, as a full disk would; root is not exempt.
class FileSizeLimit {
public:
    // SIGXFSZ ends the process by default, so it is ignored before the limit goes down; an
    // oversized write then fails with an error instead. Only the soft limit is lowered: the hard
    // one stays, so the destructor may raise the soft one again without privileges.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Reverse order of the constructor: the signal stays ignored until the limit is back, so
        // no write in between can end the process.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous {};
    void (*previousHandler)(int) = nullptr;
};

} // namespace

// Qt Test runs the private slots as tests and calls a slot named like a test plus _data first, to
// fill the rows that the test then fetches one at a time. The directory lives as long as the test
// object, and so across all tests.
class IniFileTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("TEST.INI")); }

private slots:
    void readingRules_data()
    {
        // Each row is read twice, as a number and as text, so both expectations describe the same
        // file content.
        QTest::addColumn<QByteArray>("content"); // null: no file at all
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("number"); // fallback 77
        QTest::addColumn<QByteArray>("text"); // fallback "dflt", buffer of 6

        QTest::newRow("plain") << QByteArray("[A]\r\nk=12\r\n") << QByteArray("A") << QByteArray("k") << 12
                               << QByteArray("12");
        QTest::newRow("names ignore case")
            << QByteArray("[Ton]\nMSG=1\n") << QByteArray("TON") << QByteArray("msg") << 1 << QByteArray("1");
        // The bytes c4 and e4 are the capital and small a-umlaut in Windows-1252, so ignoring case
        // has to cover more than ASCII letters.
        QTest::newRow("umlaut names ignore case") << QByteArray("[A]\n\xc4nderung=3\n") << QByteArray("a")
                                                  << QByteArray("\xe4NDERUNG") << 3 << QByteArray("3");
        QTest::newRow("leading digits") << QByteArray("[A]\nk=12abc\n") << QByteArray("A") << QByteArray("k") << 12
                                        << QByteArray("12abc");
        // A value that is there but does not start with a number gives 0, not the fallback 77; the
        // fallback is for a missing or empty value.
        QTest::newRow("no digits") << QByteArray("[A]\nk=abc\n") << QByteArray("A") << QByteArray("k") << 0
                                   << QByteArray("abc");
        QTest::newRow("minus") << QByteArray("[A]\nk=-5\n") << QByteArray("A") << QByteArray("k") << -5
                               << QByteArray("-5");
        QTest::newRow("plus") << QByteArray("[A]\nk=+7\n") << QByteArray("A") << QByteArray("k") << 7
                              << QByteArray("+7");
        QTest::newRow("blanks around") << QByteArray("[ A ]\n k =  42  \n") << QByteArray("A") << QByteArray("k") << 42
                                       << QByteArray("42");
        // An empty value counts as missing for both readers, so a caller cannot tell "k=" from no
        // k at all.
        QTest::newRow("empty value") << QByteArray("[A]\nk=\n") << QByteArray("A") << QByteArray("k") << 77
                                     << QByteArray("dflt");
        QTest::newRow("missing key") << QByteArray("[A]\nj=1\n") << QByteArray("A") << QByteArray("k") << 77
                                     << QByteArray("dflt");
        QTest::newRow("missing section") << QByteArray("[B]\nk=1\n") << QByteArray("A") << QByteArray("k") << 77
                                         << QByteArray("dflt");
        QTest::newRow("key of the next section")
            << QByteArray("[A]\nx=1\n[B]\nk=3\n") << QByteArray("A") << QByteArray("k") << 77 << QByteArray("dflt");
        QTest::newRow("key before any section")
            << QByteArray("k=3\n[A]\n") << QByteArray("A") << QByteArray("k") << 77 << QByteArray("dflt");
        // A default-constructed QByteArray is null while one made from "" is empty but not null;
        // the test uses that difference to leave the file out in this row and create an empty one
        // in the next.
        QTest::newRow("missing file") << QByteArray() << QByteArray("A") << QByteArray("k") << 77 << QByteArray("dflt");
        QTest::newRow("empty file") << QByteArray("") << QByteArray("A") << QByteArray("k") << 77 << QByteArray("dflt");
        QTest::newRow("comment is no key")
            << QByteArray("[A]\n;k=5\nk=6\n") << QByteArray("A") << QByteArray("k") << 6 << QByteArray("6");
        QTest::newRow("first of two") << QByteArray("[A]\nk=1\nk=2\n") << QByteArray("A") << QByteArray("k") << 1
                                      << QByteArray("1");
        // The buffer size of 6 includes the terminating zero, so five characters remain:
        // "123456789" gives "12345". The number is not cut by it.
        QTest::newRow("cut to buffer") << QByteArray("[A]\nk=123456789\n") << QByteArray("A") << QByteArray("k")
                                       << 123456789 << QByteArray("12345");
        // The literal is split after \xdf because the following e is a hex digit and would be
        // taken into the escape. The value has six bytes, so the buffer cuts off the exclamation
        // mark.
        QTest::newRow("Windows-1252 value") << QByteArray("[A]\nk=Gr\xfc\xdf"
                                                          "e!\n")
                                            << QByteArray("A") << QByteArray("k") << 0
                                            << QByteArray("Gr\xfc\xdf"
                                                          "e");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[A]\nk=4\n") << QByteArray("A") << QByteArray("k")
                                         << 4 << QByteArray("4");
        // Too large for an int: the number stops at 2147483647 instead of wrapping round, while
        // the text is merely cut to five characters.
        QTest::newRow("saturates") << QByteArray("[A]\nk=99999999999\n") << QByteArray("A") << QByteArray("k")
                                   << 2147483647 << QByteArray("99999");
    }
    void readingRules()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(int, number);
        QFETCH(QByteArray, text);
        // The previous row's file must go first, or the row without a file would read old content.
        QFile::remove(path());
        if (!content.isNull())
            writeAll(path(), content);
        QCOMPARE(readIniInt(section, key, 77, path()), number);
        QCOMPARE(readIniString(section, key, "dflt", 6, path()), text);
    }

    void writeKeepsEverythingElse()
    {
        writeAll(path(),
            "; settings\r\n"
            "[Ton]\r\n"
            "Msg=1\r\n"
            "; the click\r\n"
            "Klick=3\r\n"
            "\r\n"
            "[NAMEN]\r\n"
            "ANNA=ANNA\r\n"
            "stray line without equals\r\n");
        // The line keeps the spelling found in the file: "klick" changes Klick=3 to Klick=5.
        QVERIFY(writeIniString("TON", "klick", "5", path())); // existing key, other spelling
        // A new key goes behind the section's last entry and before the blank line that separates
        // it from [NAMEN], so the layout stays as it was.
        QVERIFY(writeIniString("Ton", "Wav", "Klick.wav", path())); // new key of an existing section
        // A new section is appended at the end of the file, set off by a blank line.
        QVERIFY(writeIniString("Tempo", "Tempo", "410", path())); // new section
        QCOMPARE(readAll(path()),
            QByteArray("; settings\r\n"
                       "[Ton]\r\n"
                       "Msg=1\r\n"
                       "; the click\r\n"
                       "Klick=5\r\n"
                       "Wav=Klick.wav\r\n"
                       "\r\n"
                       "[NAMEN]\r\n"
                       "ANNA=ANNA\r\n"
                       "stray line without equals\r\n"
                       "\r\n"
                       "[Tempo]\r\n"
                       "Tempo=410\r\n"));
        QCOMPARE(readIniInt("Ton", "Klick", 0, path()), 5);
    }

    void writeCreatesFileAndKeepsLineFeeds()
    {
        // The last line has no line end here. The write keeps the byte-order mark, takes the line
        // feed from the first line and ends the last line with it too.
        writeAll(path(), "\xEF\xBB\xBF[A]\nk=1");
        QVERIFY(writeIniString("a", "K", "2", path()));
        QCOMPARE(readAll(path()), QByteArray("\xEF\xBB\xBF[A]\nk=2\n"));

        QFile::remove(path());
        // With no file to take a line end from, CR LF is used, and no blank line precedes the
        // first section.
        QVERIFY(writeIniString("A", "k", "1", path()));
        QCOMPARE(readAll(path()), QByteArray("[A]\r\nk=1\r\n"));
        // A new key takes over the line end in use: the file has bare line feeds, so j=2 must not
        // bring in a CR.
        writeAll(path(), "[A]\nk=1\n");
        QVERIFY(writeIniString("A", "j", "2", path()));
        QCOMPARE(readAll(path()), QByteArray("[A]\nk=1\nj=2\n"));
    }

    // A line of nothing but CRs neither decides the line end nor loses its bytes.
    void lineOfCarriageReturnsIsKept_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("line feeds") << QByteArray("[A]\n\r\nk=1\n") << QByteArray("[A]\n\r\nk=2\n");
        QTest::newRow("two CRs, line feeds") << QByteArray("[A]\n\r\r\nk=1\n") << QByteArray("[A]\n\r\r\nk=2\n");
        // Here the second line is CR CR LF: one CR belongs to the line end, the other is content
        // and has to come back unchanged.
        QTest::newRow("CR LF") << QByteArray("[A]\r\n\r\r\nk=1\r\n") << QByteArray("[A]\r\n\r\r\nk=2\r\n");
    }
    void lineOfCarriageReturnsIsKept()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        writeAll(path(), before);
        QVERIFY(writeIniString("A", "k", "2", path()));
        QCOMPARE(readAll(path()), after);
    }

    // Only the unfinished last line has text and it ends in a CR: the first write settles the
    // line end, so writing the same value again changes nothing.
    void secondWriteOfTheSameValueKeepsTheFile()
    {
        writeAll(path(), "\nMsg=1\r");
        QVERIFY(writeIniString("Ton", "k", "3", path()));
        const QByteArray first = readAll(path());
        // The closing CR makes the file a CR LF one, so the bare line feed at the start turns into
        // CR LF as well. The second write finds [Ton] and k in place and adds neither again.
        QCOMPARE(first, QByteArray("\r\nMsg=1\r\n\r\n[Ton]\r\nk=3\r\n"));
        QVERIFY(writeIniString("Ton", "k", "3", path()));
        QCOMPARE(readAll(path()), first);
    }

    // A helper file left by a save cut short is replaced by the next one, never piled up.
    void staleHelperFileIsReplaced()
    {
        writeAll(path(), "[A]\r\nk=1\r\n");
        // The leftover stops in the middle of a line; none of its bytes may reach the saved file.
        writeAll(path() + ".~tmp", "[A]\r\nhalb");
        QVERIFY(writeIniString("A", "k", "2", path()));
        QCOMPARE(readAll(path()), QByteArray("[A]\r\nk=2\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("TEST.INI") });
    }

    void refusedWritesLeaveTheFile_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        // Each row holds something that would change the line structure if written as it is. The
        // value "1\r\n[B]", for example, would put a section header on a line of its own, and
        // later keys would belong to B.
        QTest::newRow("empty key") << QByteArray("A") << QByteArray("") << QByteArray("1");
        QTest::newRow("key with equals") << QByteArray("A") << QByteArray("a=b") << QByteArray("1");
        QTest::newRow("key with line break") << QByteArray("A") << QByteArray("a\nb") << QByteArray("1");
        QTest::newRow("key as section header") << QByteArray("A") << QByteArray("[B]") << QByteArray("1");
        QTest::newRow("section with bracket") << QByteArray("A]") << QByteArray("k") << QByteArray("1");
        QTest::newRow("value with line break") << QByteArray("A") << QByteArray("k") << QByteArray("1\r\n[B]");
    }
    void refusedWritesLeaveTheFile()
    {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        const QByteArray before("[A]\r\nk=1\r\n");
        writeAll(path(), before);
        // A refusal is reported by the return value, and the file is compared afterwards to show
        // that nothing was written before the check.
        QVERIFY(!writeIniString(section, key, value, path()));
        QCOMPARE(readAll(path()), before);
    }

    void failedWriteLeavesTheFile()
    {
        const QByteArray before("[A]\r\nk=1\r\n");
        writeAll(path(), before);
        {
            // The old file has 10 bytes and fits into 16, while the new content with its 200-byte
            // value does not, so the save fails part-way. The block ends the limit before the
            // comparisons, so that test output going to a file is not limited too.
            FileSizeLimit limit(16);
            QVERIFY(!writeIniString("A", "long", QByteArray(200, 'x'), path()));
        }
        QCOMPARE(readAll(path()), before);
        // The failed save has to clear away its helper file as well.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("TEST.INI") });
    }

    // A save killed half-way leaves its helper file; the next save must neither write through
    // it (it may have been replaced by a link) nor leave it behind, and keeps the file's mode.
    void leftoverHelperFileIsReplaced()
    {
        const QString victim = dir.filePath(QStringLiteral("victim"));
        writeAll(victim, "unchanged");
        writeAll(path(), "[A]\r\nk=1\r\n");
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // The link stands where the helper file would be created; opening that name for writing
        // without removing it first would overwrite the victim.
        QVERIFY(QFile::link(victim, path() + QStringLiteral(".~tmp")));

        QVERIFY(writeIniString("A", "k", "2", path()));
        QCOMPARE(readAll(path()), QByteArray("[A]\r\nk=2\r\n"));
        QCOMPARE(readAll(victim), QByteArray("unchanged"));
        // Qt keeps owner, current user, group and other in separate hex digits. The mask leaves
        // out the user digit, which depends on who runs the test; the expected rest is 0x6040,
        // read and write for the owner, read for the group.
        const int ownerGroupOther = 0x7077;
        QCOMPARE(QFile::permissions(path()).toInt() & ownerGroupOther,
            (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup).toInt());
        // A link left behind would show up as a third entry.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System),
            (QStringList { QStringLiteral("TEST.INI"), QStringLiteral("victim") }));
        // Other tests list the shared directory and expect TEST.INI alone.
        QFile::remove(victim);
    }

    void keysAndDeletion()
    {
        writeAll(path(), "[NAMEN]\r\nANNA=ANNA\r\n; note\r\nBERND=BERND\r\nanna=X\r\n[Lektion]\r\nBERND=7\r\n");
        // The keys come in file order, and "anna" is not listed again because it equals ANNA when
        // case is ignored; the first spelling counts.
        QCOMPARE(readIniKeys("namen", path()), (QList<QByteArray> { "ANNA", "BERND" }));
        QVERIFY(readIniKeys("fehlt", path()).isEmpty());
        // Only the entry in the named section goes: BERND in [Lektion] stays, as does the note
        // above the deleted line.
        QVERIFY(deleteIniKey("NAMEN", "Bernd", path()));
        QCOMPARE(readAll(path()), QByteArray("[NAMEN]\r\nANNA=ANNA\r\n; note\r\nanna=X\r\n[Lektion]\r\nBERND=7\r\n"));
        // Deleting what is not there counts as success, since the wanted state is reached, and it
        // must not create a missing file.
        QVERIFY(deleteIniKey("NAMEN", "nobody", path()));
        QVERIFY(deleteIniKey("A", "k", dir.filePath(QStringLiteral("missing.ini"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing.ini"))));
    }
};

// The guiless main sets up a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(IniFileTest)
#include "tst_inifile.moc"
