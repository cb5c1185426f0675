/*
 * Runs the text template dialog against a temporary folder and checks what it lists, previews,
 * stores and reports. A test first builds a Folder, which becomes the working directory and holds
 * the state and scripted services, and then the dialog, which starts from that state and
 * directory. Small helpers reach the controls by their numeric ids, so a test reads as a series of
 * choices and button presses. Results are read back from the labels, the state's templatePath, the
 * files on disk and the recorded message boxes. The last test goes one level up and opens the
 * dialog through a routed command.
 */
#include "tests/support/EngineRig.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/exercise/FeatureContext.h"
#include "trainer/lessons/TextSetupFeature.h"
#include "trainer/lessons/TextTemplateDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A folder of texts made the working directory for the test's lifetime, and a program
// directory of its own for Clip.txt.
struct Folder {
    QTemporaryDir dir;
    // The default initialiser runs before the constructor body, so this captures the directory
    // that was current before setCurrent() below replaces it.
    QString previousCurrent = QDir::currentPath();
    platform::ScriptedServices services;
    TrainerState state;

    // Builds the mixture the filter tests rely on: extensions in both cases, a name without a dot,
    // a hidden file, a hidden folder and a file one level down.
    Folder()
    {
        QDir(dir.path()).mkpath("kapitel");
        QDir(dir.path()).mkpath("programm");
        QDir(dir.path()).mkpath(".versteckt");
        write("brief.txt",
            "Gr\xC3\xBC\xC3\x9F"
            "e aus M\xC3\xBCnchen\n");
        // Byte 0x81 is ü in the DOS code page, while brief.txt above spells its umlauts in UTF-8,
        // so both encodings are at hand.
        write("DOS.TXT", "f\x81r alle\r\n");
        write("notiz.doc", "Notiz\n");
        write("bild.png", "PNG");
        write("LIESMICH", "ohne Punkt\n");
        write(".geheim.txt", "versteckt\n");
        write("kapitel/teil2.TXT", "Teil zwei\n");
        // The slash at the end matters, because tests append file names such as "Clip.txt"
        // directly to programDir.
        state.programDir = dir.filePath("programm") + '/';
        QDir::setCurrent(dir.path());
    }
    // The body of a destructor runs before the members are destroyed, so the process has left the
    // temporary folder by the time QTemporaryDir removes it.
    ~Folder() { QDir::setCurrent(previousCurrent); }
    // Names are relative to the temporary folder and may include a subfolder that already exists.
    // WriteOnly truncates, so writing a name twice replaces the earlier content.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
};

// The cast gives null when the id belongs to another kind of control; the callers use the result
// unchecked.
QListWidget* list(TextTemplateDialog& d, int id)
{
    return qobject_cast<QListWidget*>(d.control(id));
}
QStringList entries(TextTemplateDialog& d, int id)
{
    QStringList out;
    for (int i = 0; i < list(d, id)->count(); ++i)
        out << list(d, id)->item(i)->text();
    return out;
}
QString label(TextTemplateDialog& d, int id)
{
    return qobject_cast<QLabel*>(d.control(id))->text();
}
QCheckBox* box(TextTemplateDialog& d, int id)
{
    return qobject_cast<QCheckBox*>(d.control(id));
}
// Selects as a user's single click would, without opening anything. The entry must be spelt as
// listed, folders with their brackets, and must occur exactly once.
void choose(TextTemplateDialog& d, const QString& entry)
{
    const auto found = list(d, 101)->findItems(entry, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(entry));
    list(d, 101)->setCurrentItem(found.front());
}
void press(TextTemplateDialog& d, int id)
{
    qobject_cast<QPushButton*>(d.control(id))->click();
}

} // namespace

class TextTemplateDialogTest : public QObject {
    Q_OBJECT
private slots:
    // The number is the row of the filter in combo box 102. Folders appear whatever the filter is,
    // and the hidden file and hidden folder appear in no row. Sorting ignores case, which puts
    // brief.txt ahead of DOS.TXT, and "*.*" also takes in LIESMICH, which has no dot.
    void listsFoldersThenFilesUnderTheFilter_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("*.TXT any case") << 0
                                        << QStringList { "[..]", "[kapitel]", "[programm]", "brief.txt", "DOS.TXT" };
        QTest::newRow("*.DO?") << 1 << QStringList { "[..]", "[kapitel]", "[programm]", "notiz.doc" };
        QTest::newRow("*.* every file") << 2
                                        << QStringList { "[..]", "[kapitel]", "[programm]", "bild.png", "brief.txt",
                                               "DOS.TXT", "LIESMICH", "notiz.doc" };
    }
    void listsFoldersThenFilesUnderTheFilter()
    {
        QFETCH(int, filter);
        QFETCH(QStringList, shown);
        // The Folder has to come first: with no templatePath in its state, the dialog opens in the
        // working directory that the Folder has just set.
        Folder fx;
        TextTemplateDialog d(fx.state);
        QCOMPARE(d.objectName(), QStringLiteral("TEXTDATEI"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Textvorlage auswählen"));
        auto* filters = qobject_cast<QComboBox*>(d.control(102));
        QCOMPARE(filters->itemText(0), QStringLiteral("*.TXT"));
        filters->setCurrentIndex(filter);
        QCOMPARE(entries(d, 101), shown);
        QCOMPARE(d.folder(), QDir(fx.dir.path()).absolutePath());
        QVERIFY(label(d, 108).endsWith(QDir(fx.dir.path()).dirName()));
        QVERIFY(box(d, 106)->isChecked());
        QVERIFY(label(d, 103).isEmpty());
    }

    void previewShowsTheCleanedLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("preview");
        // "ab" has two characters and is dropped, "abc" has three and stays. The empty string at
        // the end of the expected list is an entry of its own, which a file shorter than forty
        // lines gets after its last line.
        QTest::newRow("two characters left out, three shown")
            << QByteArray("ab\r\nabc\r\n") << QStringList { "abc", "" };
        // The tab turns into one blank, and the run of four blanks shrinks to three.
        QTest::newRow("DOS umlaut, tab, four blanks")
            << QByteArray("f\x81r\talle    da\r\n") << QStringList { "für alle   da", "" };
        QTest::newRow("UTF-8 umlauts") << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                                     "e aus M\xC3\xBCnchen\n")
                                       << QStringList { "Grüße aus München", "" };
        // Each quotation mark is three bytes in UTF-8 but yields a single blank. The closing one
        // is followed by a real blank, hence two blanks before "sagt".
        QTest::newRow("UTF-8 quotes are no DOS umlauts")
            << QByteArray("\xE2\x80\x9EHallo\xE2\x80\x9C sagt er\n") << QStringList { " Hallo  sagt er", "" };
        // Of 45 lines the first 40 are shown, and the marker makes 41 entries.
        QTest::newRow("forty lines and more")
            << QByteArray("Zeile\n").repeated(45) << (QStringList(40, "Zeile") << "und so weiter ...");
        // Lines that are left out still count towards the forty: "ab" is the fortieth, so the
        // "Zeile" after it is not shown, and the list ends with an empty entry instead of the
        // marker.
        QTest::newRow("short fortieth line")
            << (QByteArray("Zeile\n").repeated(39) + "ab\nZeile\n") << (QStringList(39, "Zeile") << "");
        QTest::newRow("line cut to 256") << (QByteArray(300, 'x') + "\n") << QStringList { QString(256, 'x'), "" };
    }
    void previewShowsTheCleanedLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, preview);
        Folder fx;
        fx.write("vorschau.txt", file);
        TextTemplateDialog d(fx.state);
        choose(d, "vorschau.txt");
        QCOMPARE(label(d, 103), QStringLiteral("VORSCHAU.TXT"));
        QCOMPARE(entries(d, 105), preview);
        // The count is in bytes of the file, not in characters shown: "Grüße aus München" with its
        // line feed has 18 characters but counts as 21, since three letters take two bytes each.
        QCOMPARE(label(d, 104), QStringLiteral("Dieser Text umfaßt %1 Anschläge.").arg(file.size()));
    }

    // 3334 lines of 12 bytes make 40008, cut to 40000. That is above 32767, so a signed 16-bit
    // count could not hold it, and far beyond what the preview shows.
    void lengthIsTheFileSize()
    {
        Folder fx;
        fx.write("gross.txt", QByteArray("Zeile eins\r\n").repeated(3334).left(40000));
        TextTemplateDialog d(fx.state);
        choose(d, "gross.txt");
        QCOMPARE(label(d, 104), QStringLiteral("Dieser Text umfaßt 40000 Anschläge."));
    }

    void browsingKeepsTheWorkingDirectory()
    {
        Folder fx;
        const QString home = QDir::currentPath();
        TextTemplateDialog d(fx.state);
        choose(d, "[kapitel]");
        QCOMPARE(label(d, 103), QStringLiteral("KAPITEL/"));
        QVERIFY(entries(d, 105).isEmpty());
        press(d, 1); // OK on a folder opens it
        // Rejected is also the result a QDialog starts with, so this shows that OK did not accept
        // the folder; the next check shows that it was opened.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(entries(d, 101), (QStringList { "[..]", "teil2.TXT" }));
        QCOMPARE(QDir::currentPath(), home);

        // The signal is emitted by hand, which runs the dialog's double-click handling without
        // simulated mouse events.
        emit list(d, 101)->itemDoubleClicked(list(d, 101)->item(0)); // "[..]" by double click
        QCOMPARE(d.folder(), QDir(fx.dir.path()).absolutePath());
        emit list(d, 101)->itemDoubleClicked(list(d, 101)->findItems("[kapitel]", Qt::MatchExactly).front());
        choose(d, "teil2.TXT");
        press(d, 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The stored path is absolute, so it stays valid although the working directory never
        // followed the dialog into the subfolder.
        QCOMPARE(fx.state.templatePath, QDir(fx.dir.path()).absoluteFilePath("kapitel/teil2.TXT"));
        QCOMPARE(QDir::currentPath(), home);
    }

    void okWithoutChoiceStaysAndCancelKeepsTheTemplate()
    {
        Folder fx;
        fx.state.templatePath = QDir(fx.dir.path()).absoluteFilePath("kapitel/teil2.TXT");
        TextTemplateDialog d(fx.state);
        QCOMPARE(d.folder(), QDir(fx.dir.path()).absoluteFilePath("kapitel")); // back where the last one was
        // Nothing is selected yet, so OK neither closes the dialog nor shows a message.
        press(d, 1);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(fx.services.dialogs.boxes.empty());
        choose(d, "teil2.TXT");
        press(d, 2);
        QCOMPARE(fx.state.templatePath, QDir(fx.dir.path()).absoluteFilePath("kapitel/teil2.TXT"));
    }

    void emptyClipboardGreysTheBox()
    {
        Folder fx;
        TextTemplateDialog d(fx.state);
        QVERIFY(!box(d, 107)->isEnabled());
    }

    void clipboardSavedAsWindowsTextInTheProgramDirectory()
    {
        Folder fx;
        // The clipboard is filled before the dialog is built, since the box is already enabled or
        // grey right after construction.
        fx.services.clipboard.contents = QStringLiteral("Grüße");
        TextTemplateDialog d(fx.state);
        QVERIFY(box(d, 107)->isEnabled());
        box(d, 107)->click();

        QFile clip(fx.state.programDir + "Clip.txt");
        QVERIFY(clip.open(QIODevice::ReadOnly));
        // One byte per character in Windows-1252, FC for ü and DF for ß, with no line break or
        // terminator added.
        QCOMPARE(clip.readAll(), QByteArray("\x47\x72\xFC\xDF\x65"));
        QVERIFY(!list(d, 101)->isEnabled());
        QCOMPARE(label(d, 103), QStringLiteral("CLIP.TXT"));
        QCOMPARE(entries(d, 105), (QStringList { "Grüße", "" }));
        QVERIFY(!QFile::exists(fx.dir.filePath("Clip.txt")));

        // Unticking gives the file list back; ticking once more selects the clipboard text again,
        // and OK then stores Clip.txt as the template.
        box(d, 107)->click();
        QVERIFY(list(d, 101)->isEnabled());
        box(d, 107)->click();
        press(d, 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(fx.state.templatePath, QDir(fx.state.programDir).absoluteFilePath("Clip.txt"));
    }

    void clipboardThatCannotBeSavedIsReportedAndNotPractised()
    {
        Folder fx;
        fx.state.settings.messageSounds = true;
        fx.services.clipboard.contents = QStringLiteral("neuer Text");
        // This folder is never created, so writing Clip.txt into it must fail.
        fx.state.programDir = fx.dir.filePath("fehlt") + '/';
        TextTemplateDialog d(fx.state);
        // A valid file is chosen first, to show that the failed save also clears that choice: OK
        // afterwards must not fall back on brief.txt.
        choose(d, "brief.txt");
        box(d, 107)->click();

        QCOMPARE(fx.services.dialogs.boxes.size(), size_t(1));
        const auto& report = fx.services.dialogs.boxes.back();
        QVERIFY(report.text.contains(QDir::toNativeSeparators(fx.dir.filePath("fehlt/Clip.txt"))));
        QCOMPARE(report.title, QStringLiteral("Fehler"));
        QCOMPARE(report.beepBefore, 20);
        QVERIFY(label(d, 103).isEmpty());
        press(d, 1);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(fx.state.templatePath.isEmpty());
    }

    void clipboardEmptiedMeanwhileIsReported()
    {
        Folder fx;
        fx.services.clipboard.contents = QStringLiteral("kurz");
        TextTemplateDialog d(fx.state);
        // Emptied after the box was enabled, so the click meets a clipboard without text. The list
        // is greyed all the same, but no Clip.txt is written.
        fx.services.clipboard.contents.clear();
        box(d, 107)->click();
        QCOMPARE(fx.services.dialogs.boxes.size(), size_t(1));
        QCOMPARE(fx.services.dialogs.boxes.back().text, QStringLiteral("Keine Daten aus Clipboard erhalten!"));
        QVERIFY(!list(d, 101)->isEnabled());
        QVERIFY(!QFile::exists(fx.state.programDir + "Clip.txt"));
    }

    void okSwitchesToTheTemplateAndStarts()
    {
        Folder fx;
        // The rig has a state and scripted services of its own. The Folder supplies the files and
        // the working directory, and the program directory is copied across so both agree.
        EngineRig rig;
        rig.state.programDir = fx.state.programDir;
        FeatureContext context { rig.state, rig.engine, rig.host };
        TextSetupFeature feature(context);
        CommandRouter router;
        feature.registerCommands(router);
        // Has to be queued before dispatch(), because the dialog is run inside that call and the
        // handler plays the user. The cast is unchecked and relies on command 513 opening this
        // dialog, which the recorded name confirms afterwards.
        rig.services.dialogs.dialogHandlers.push_back([](QDialog& dialog) {
            auto& d = static_cast<TextTemplateDialog&>(dialog);
            choose(d, "brief.txt");
            press(d, 1);
        });
        router.dispatch(513);
        QCOMPARE(rig.services.dialogs.dialogsRun.front(), QStringLiteral("TEXTDATEI"));
        QCOMPARE(rig.state.method, TrainingMethod::textTemplate);
        QCOMPARE(rig.state.templatePath, QDir(fx.dir.path()).absoluteFilePath("brief.txt"));
        QCOMPARE(rig.host.checkMarks[513], true);
        // Accepting the dialog sends exactly one further command to the host, after the method,
        // the path and the check mark are set.
        QCOMPARE(rig.host.commands, std::vector<int> { 501 });
    }
};

QTEST_MAIN(TextTemplateDialogTest)
#include "tst_texttemplatedialog.moc"
