/*
 * Checks how typed user names are judged and how users are added, chosen and deleted, using a
 * temporary program directory. The name check is tested alone from a table; the other tests drive
 * the dialog through DialogRig, with scripted answers standing in for the prompts and message
 * boxes. Answers must be queued before the selection or click that uses them, because the prompt
 * opens within that call. The outcome is then read from the dialog, from the NAMEN, NAME and
 * Lektion sections of FINGRAFO.INI and from the user files named after the first eight characters
 * of a name.
 */
#include "platform/IniFile.h"
#include "tests/support/ScriptedServices.h"
#include "trainer/core/KeyStatsFile.h"
#include "trainer/core/LessonStatsFile.h"
#include "trainer/lessons/users/UserDialog.h"
#include "trainer/lessons/users/UserProfiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// User names become file names and INI keys: the checks, and a whole create / choose /
// delete cycle through the dialog on a temporary program directory.
namespace {

// A file that cannot be opened gives the same empty result as an empty file, so two missing files
// compare equal. Tests that compare contents should also check a size or a known text.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces an existing file. The bytes are on disk on return, because the QFile is closed when it
// goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Wraps a dialog so that tests can act on it like a user. Create the ScriptedServices first: the
// dialog can already show a message while it is being constructed, as the long-list test expects.
struct DialogRig {
    explicit DialogRig(const QString& programDir)
        : dialog(programDir, false, nullptr)
    {
    }
    QComboBox* list() { return static_cast<QComboBox*>(dialog.control(UserDialog::listId)); }
    QStringList entries()
    {
        QStringList e;
        for (int i = 0; i < list()->count(); ++i)
            e << list()->itemText(i);
        return e;
    }
    // A choice from the list; choosing the entry already shown again goes through another first.
    void select(const QString& entry)
    {
        // A combo box signals only a change of index, so setting the current entry again would do
        // nothing. The detour goes to row 0, or to row 1 from row 0, and those rows should hold
        // names, since landing on the new or delete entry would open its prompt.
        if (list()->currentText() == entry)
            list()->setCurrentIndex(list()->currentIndex() == 0 ? 1 : 0);
        // findText() gives -1 for an unknown entry, which would clear the selection instead of
        // failing.
        list()->setCurrentIndex(list()->findText(entry));
    }
    // Presses the "&Danke" button. What follows depends on the selected entry: a name is accepted,
    // while the other two entries ask for a name first.
    void thanks() { static_cast<QPushButton*>(dialog.control(UserDialog::thanksId))->click(); }
    UserDialog dialog;
};

} // namespace

class UserProfilesTest : public QObject {
    Q_OBJECT
private slots:
    // An accepted name is in capitals, and its stem is the first eight characters of that:
    // "ANNA-MARIA" gives "ANNA-MAR". Ignored means silently dropped, refused means a message with
    // the reason.
    void namesAreJudged_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("name"); // accepted: the name; refused: part of the message
        QTest::addColumn<QString>("stem");
        const int ok = int(NameCheck::Verdict::accepted);
        const int ignored = int(NameCheck::Verdict::ignored);
        const int refused = int(NameCheck::Verdict::refused);
        QTest::newRow("hyphen") << "anna-maria" << ok << "ANNA-MARIA" << "ANNA-MAR";
        // ß stays a single letter. Ordinary Unicode upper-casing would write SS, which changes the
        // length and so the stem.
        QTest::newRow("sharp s stays") << "straße" << ok << "STRAßE" << "STRAßE";
        // The blank inside the name counts towards the eight characters, so the stem is "JÜRGEN"
        // plus a blank plus "M".
        QTest::newRow("umlauts, inner blank") << "jürgen müller" << ok << "JÜRGEN MÜLLER" << "JÜRGEN M";
        QTest::newRow("y diaeresis") << "ÿvonne" << ok << "ŸVONNE" << "ŸVONNE";
        QTest::newRow("one letter") << "a" << ignored << "" << "";
        QTest::newRow("empty") << "" << ignored << "" << "";
        // This input also has two dots in a row, yet the message names the slashes, so the slash
        // check takes precedence.
        QTest::newRow("climbing out") << "../../x" << refused << "/ und \\" << "";
        QTest::newRow("slash") << "a/b" << refused << "/ und \\" << "";
        QTest::newRow("backslash") << "a\\b" << refused << "/ und \\" << "";
        QTest::newRow("two dots") << "a..b" << refused << "zwei Punkte" << "";
        // Three characters long, so it is not dropped as too short; the blanks are reported and
        // not trimmed away.
        QTest::newRow("blanks around") << " x " << refused << "Leerzeichen beginnen oder enden" << "";
        QTest::newRow("only blanks") << "   " << refused << "nur aus Leerzeichen" << "";
        QTest::newRow("tab") << "a\tb" << refused << "Steuerzeichen" << "";
        QTest::newRow("equals") << "a=b" << refused << "Gleichheitszeichen" << "";
        // A key that starts with "[" or ";" would read as a section or a comment in an INI file.
        QTest::newRow("section") << "[ab" << refused << "[ oder ;" << "";
        QTest::newRow("comment") << ";ab" << refused << "[ oder ;" << "";
        QTest::newRow("own files") << "fingrafo" << refused << "FINGRAFO" << "";
        // The full name differs from FINGRAFO, but its first eight characters do not, and its
        // files would carry the program's own name.
        QTest::newRow("own stem") << "Fingrafo-Fan" << refused << "FINGRAFO" << "";
        // Both characters lie outside the single-byte code page and would not survive being
        // stored.
        QTest::newRow("outside code page") << "名前" << refused << "Zeichensatz" << "";
        // Seventeen letters, one more than the limit of 16 that the input prompt also sets.
        QTest::newRow("too long") << "abcdefghijklmnopq" << refused << "16 Zeichen" << "";
    }
    void namesAreJudged()
    {
        QFETCH(QString, typed);
        QFETCH(int, verdict);
        QFETCH(QString, name);
        QFETCH(QString, stem);
        const NameCheck check = UserProfiles::checkName(typed);
        QCOMPARE(int(check.verdict), verdict);
        if (check.accepted()) {
            QCOMPARE(check.name, name);
            QCOMPARE(check.stem, stem);
        }
        else {
            // For ignored names the expected part is empty, and contains() is true for an empty
            // string. The next line therefore does the real check: the message is empty exactly
            // when the verdict is ignored.
            QVERIFY2(check.message.contains(name), qPrintable(check.message));
            QCOMPARE(check.message.isEmpty(), verdict == int(NameCheck::Verdict::ignored));
        }
    }

    void firstStartOffersTheTwoEntriesAndThanksAsksForAName()
    {
        QTemporaryDir dir;
        platform::ScriptedServices services;
        DialogRig rig(dir.path());
        QCOMPARE(rig.entries(), QStringList({ UserDialog::newNameEntry(), UserDialog::deleteNameEntry() }));
        // Row 0 is the entry for a new name, which is why thanks() below asks for one straight
        // away.
        QCOMPARE(rig.list()->currentIndex(), 0);

        // Cancelled, one letter, refused: the dialog stays open each time, nothing is written.
        services.dialogs.inputAnswers = { std::nullopt, QStringLiteral("x"), QStringLiteral("../../x") };
        for (int i = 0; i < 3; ++i)
            rig.thanks();
        QCOMPARE(int(services.dialogs.inputs.size()), 3);
        QCOMPARE(services.dialogs.inputs[0].title, QStringLiteral("Neuer Username"));
        QCOMPARE(services.dialogs.inputs[0].prompt, QStringLiteral("Geben Sie bitte Ihren Namen ein :"));
        QCOMPARE(services.dialogs.inputs[0].maxLength, 16);
        // Only the refused name brings up a message; cancelling and the single letter pass
        // silently.
        QCOMPARE(int(services.dialogs.boxes.size()), 1);
        QCOMPARE(rig.dialog.result(), int(QDialog::Rejected));
        // FINGRAFO.INI is there although no user was added, so the check is that no user file has
        // joined it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("FINGRAFO.INI") });

        services.dialogs.inputAnswers = { QStringLiteral("anna-maria") };
        rig.thanks();
        QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(rig.dialog.chosenUser(), QStringLiteral("ANNA-MARIA"));
        const QString ini = dir.filePath(QStringLiteral("FINGRAFO.INI"));
        // The key is the full name and the value is the stem under which the user's files are
        // found.
        QCOMPARE(platform::readIniString("NAMEN", "ANNA-MARIA", "", 20, ini), QByteArray("ANNA-MAR"));

        // The files are exactly what a fresh start of the statistics writes.
        QTemporaryDir reference;
        (void)KeyStatsFile::createFresh(reference.filePath("k"));
        (void)LessonStatsFile::createFresh(reference.filePath("l"));
        // The fixed sizes come first because contents() would make two missing files look
        // identical; only then is the comparison with the reference files meaningful.
        QCOMPARE(contents(dir.filePath(QStringLiteral("ANNA-MAR.IDB"))).size(), 5100);
        QCOMPARE(contents(dir.filePath(QStringLiteral("ANNA-MAR.LEK"))).size(), 1400);
        QCOMPARE(contents(dir.filePath(QStringLiteral("ANNA-MAR.IDB"))), contents(reference.filePath("k")));
        QCOMPARE(contents(dir.filePath(QStringLiteral("ANNA-MAR.LEK"))), contents(reference.filePath("l")));
    }

    // Two dialogs in turn work on the same directory, so the second one sees what the first has
    // saved. The user zed is added without a dialog beforehand, to have a second name that must
    // survive the deletion.
    void createChooseDeleteCycle()
    {
        QTemporaryDir dir;
        platform::ScriptedServices services;
        auto& dialogs = services.dialogs;
        const QString ini = dir.filePath(QStringLiteral("FINGRAFO.INI"));
        writeFile(dir.filePath(QStringLiteral("FINGRAFO.DAT")), "#LEKTION 1\r\n");
        QString message;
        QCOMPARE(UserProfiles(dir.path()).addUser(UserProfiles::checkName(QStringLiteral("zed")), message),
            UserProfiles::AddResult::added);
        {
            DialogRig rig(dir.path());
            dialogs.inputAnswers = { QStringLiteral("anna-maria") };
            rig.select(UserDialog::newNameEntry()); // the selection alone adds the name
            // A new name goes to the top of the list and becomes the current entry, but the dialog
            // stays open until "&Danke" is pressed.
            QCOMPARE(rig.entries().first(), QStringLiteral("ANNA-MARIA"));
            QCOMPARE(rig.list()->currentIndex(), 0);
            QCOMPARE(rig.dialog.result(), int(QDialog::Rejected));

            // The same first eight letters would share the files.
            dialogs.inputAnswers = { QStringLiteral("Anna-Marie") };
            rig.select(UserDialog::newNameEntry());
            QCOMPARE(int(dialogs.boxes.size()), 1);
            QCOMPARE(dialogs.boxes[0].text,
                QStringLiteral("Statistik-Dateien existieren schon. Die ersten 8 Buchstaben dürfen nicht mit einem "
                               "Namen aus der Liste gleich sein."));
            // The title names the file that stood in the way. "Anna-Marie" becomes ANNA-MARIE,
            // whose first eight characters are ANNA-MAR, the stem already used by ANNA-MARIA.
            QCOMPARE(dialogs.boxes[0].title, dir.filePath(QStringLiteral("ANNA-MAR.LEK")));
            QCOMPARE(dialogs.boxes[0].style, platform::mb::Ok | platform::mb::IconExclamation);
            // Still just ZED and ANNA-MARIA: the refused name left no entry behind.
            QCOMPARE(platform::readIniKeys("NAMEN", ini).size(), 2);

            // A settings file alone is enough to refuse: it would be taken over.
            writeFile(dir.filePath(QStringLiteral("BOB.INI")), "[Tempo]\r\nTempo=300\r\n");
            dialogs.inputAnswers = { QStringLiteral("bob") };
            rig.select(UserDialog::newNameEntry());
            QCOMPARE(int(dialogs.boxes.size()), 2);
            QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("BOB.IDB"))));

            // Two letters are enough, and the stem BO does not clash with BOB.INI because whole
            // stems are compared.
            dialogs.inputAnswers = { QStringLiteral("bo") };
            rig.select(UserDialog::newNameEntry());
            QCOMPARE(rig.entries(), QStringList({ "BO", "ANNA-MARIA", "ZED", UserDialog::newNameEntry(),
                                        UserDialog::deleteNameEntry() }));
            rig.select(QStringLiteral("ANNA-MARIA"));
            rig.thanks();
            QCOMPARE(rig.dialog.chosenUser(), QStringLiteral("ANNA-MARIA"));
            // The choice is stored as a position counted from zero. ANNA-MARIA is in the middle of
            // three names and so has position 1 from either end.
            QCOMPARE(platform::readIniInt("NAME", "Wer", -1, ini), 1);
        }
        // Next time the last choice is selected; the user's settings and lesson number exist.
        writeFile(dir.filePath(QStringLiteral("ANNA-MAR.INI")), "[Lektion]\r\nANNA-MARIA=4\r\n");
        // The lesson number is kept in the shared FINGRAFO.INI under the user's name, so deleting
        // the user's own files would not remove it.
        QVERIFY(platform::writeIniString("Lektion", "ANNA-MARIA", "4", ini));
        {
            DialogRig rig(dir.path());
            QCOMPARE(rig.list()->currentText(), QStringLiteral("ANNA-MARIA"));

            // Deleting asks first; "No" keeps everything.
            dialogs.answers = { platform::answer::No };
            // Both replies are queued before select(), because the selection asks for the name and
            // then for confirmation within the same call.
            dialogs.inputAnswers = { QStringLiteral("anna-maria") };
            rig.select(UserDialog::deleteNameEntry());
            QCOMPARE(dialogs.inputs.back().title, QStringLiteral("Lösche Username"));
            QCOMPARE(dialogs.inputs.back().prompt, QStringLiteral("Geben Sie den zulöschenden Namen ein :"));
            QCOMPARE(dialogs.boxes.back().text, QStringLiteral("Wollen Sie ANNA-MARIA wirklich löschen?"));
            QCOMPARE(dialogs.boxes.back().style & platform::mb::ButtonMask, platform::mb::YesNo);
            QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("ANNA-MAR.IDB"))));

            // "&Danke" on the delete entry deletes, keeps the dialog open and chooses nobody.
            const size_t boxesBefore = dialogs.boxes.size();
            // Typed in mixed case and still matched with ANNA-MARIA. The delete entry is still
            // selected after the "No", so thanks() asks again.
            dialogs.inputAnswers = { QStringLiteral("Anna-Maria") };
            rig.thanks();
            QCOMPARE(dialogs.boxes.size(), boxesBefore + 1); // only the question
            QCOMPARE(rig.dialog.result(), int(QDialog::Rejected));
            QVERIFY(rig.dialog.chosenUser().isEmpty());
            QCOMPARE(rig.dialog.deletedUsers(), QStringList { QStringLiteral("ANNA-MARIA") });
            QCOMPARE(rig.entries(), QStringList({ "BO", "ZED", UserDialog::newNameEntry(), UserDialog::deleteNameEntry() }));
            QCOMPARE(rig.list()->currentIndex(), 0);
            // The settings file goes together with the two statistics files, although only the
            // latter are created with the user.
            for (const char* ext : { ".IDB", ".LEK", ".INI" })
                QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("ANNA-MAR") + ext)));
            QVERIFY(platform::readIniKeys("Lektion", ini).isEmpty());
            // The INI file keeps the names in the order they were added, while the list shows the
            // newest first.
            QCOMPARE(platform::readIniKeys("NAMEN", ini), QList<QByteArray>({ "ZED", "BO" }));
            // The other user and the program's own files must be untouched by the deletion.
            QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("BO.IDB"))));
            QVERIFY(QFileInfo::exists(ini));
            QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("FINGRAFO.DAT"))));

            // A name not in the list deletes nothing, silently.
            dialogs.inputAnswers = { QStringLiteral("nobody") };
            rig.select(UserDialog::deleteNameEntry());
            QCOMPARE(dialogs.boxes.size(), boxesBefore + 1);

            rig.select(QStringLiteral("BO"));
            rig.thanks();
            QCOMPARE(rig.dialog.chosenUser(), QStringLiteral("BO"));
        }
    }

    // The list in FINGRAFO.INI is plain text that can be edited by hand, so a stem read from it
    // may point anywhere. The VIC files lie one level above the program directory, exactly where
    // "../VIC" leads.
    void hostileListDeletesNothingOutsideTheProgramDirectory()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("prog")));
        const QString prog = root.filePath(QStringLiteral("prog"));
        for (const char* ext : { ".IDB", ".LEK", ".INI" })
            writeFile(root.filePath(QStringLiteral("VIC") + ext), "keep");
        writeFile(prog + "/FINGRAFO.DAT", "#LEKTION 1\r\n");
        // The first entry climbs out of the directory; the other two have the stem FINGRAFO, so
        // deleting their files would take FINGRAFO.INI itself.
        writeFile(prog + "/FINGRAFO.INI", "[NAMEN]\r\n../VIC=../VIC\r\nFINGRAFO=FINGRAFO\r\nFINGRAFOX=FINGRAFO\r\n");

        platform::ScriptedServices services;
        DialogRig rig(prog);
        // Choosing such a name would write the settings outside: refused with the reason.
        rig.select(QStringLiteral("../VIC"));
        rig.thanks();
        QCOMPARE(rig.dialog.result(), int(QDialog::Rejected));
        QVERIFY(services.dialogs.boxes.back().text.contains(QStringLiteral("Dateinamens")));

        services.dialogs.inputAnswers = { QStringLiteral("../vic"), QStringLiteral("fingrafo"),
            QStringLiteral("fingrafox") };
        // Each pass uses up one of the three answers. select() leaves the delete entry for another
        // one first when it is already current, so the prompt opens every time.
        for (int i = 0; i < 3; ++i)
            rig.select(UserDialog::deleteNameEntry());
        for (const char* ext : { ".IDB", ".LEK", ".INI" })
            QCOMPARE(contents(root.filePath(QStringLiteral("VIC") + ext)), QByteArray("keep"));
        QVERIFY(QFileInfo::exists(prog + "/FINGRAFO.DAT"));
        QVERIFY(QFileInfo::exists(prog + "/FINGRAFO.INI"));
        // The entries themselves are gone, with a word that the files were left alone.
        QVERIFY(platform::readIniKeys("NAMEN", prog + "/FINGRAFO.INI").isEmpty());
        QVERIFY(services.dialogs.boxes.back().text.contains(QStringLiteral("Dateien aber nicht")));
    }

    // The warning comes from opening the dialog alone, before anything is selected, and it does
    // not shorten the list: all 20 names and the two fixed entries remain.
    void longListWarnsAndShowsEveryName()
    {
        QTemporaryDir dir;
        QByteArray ini = "[NAMEN]\r\n";
        QStringList expected;
        for (int i = 0; i < 20; ++i) {
            // Starting at 10 keeps the number at two digits, so each name has 9 + 2 + 1 = 12
            // characters. The first eight are LERNENDE throughout, so all these entries share one
            // stem; listing them needs no files.
            const QByteArray name = "LERNENDER" + QByteArray::number(i + 10) + "X"; // 12 characters
            ini += name + '=' + name.left(8) + "\r\n";
            // Prepended because the dialog shows the entries of the file in reverse order.
            expected.prepend(QString::fromLatin1(name));
        }
        writeFile(dir.filePath(QStringLiteral("FINGRAFO.INI")), ini);
        platform::ScriptedServices services;
        DialogRig rig(dir.path());
        QCOMPARE(int(services.dialogs.boxes.size()), 1);
        QCOMPARE(services.dialogs.boxes[0].text,
            QStringLiteral("Bitte löschen Sie erst einen Namen, um einen neuen hinzuzufügen."));
        QCOMPARE(services.dialogs.boxes[0].title, QStringLiteral("Info"));
        QCOMPARE(services.dialogs.boxes[0].style, platform::mb::Ok | platform::mb::IconInformation);
        expected << UserDialog::newNameEntry() << UserDialog::deleteNameEntry();
        QCOMPARE(rig.entries(), expected);
    }
};

QTEST_MAIN(UserProfilesTest)
#include "tst_userprofiles.moc"
