// The dialog "INSTALL" driven as a user would: target field, START, the answers to its
// questions from the scripted message boxes; then the files, modes and menu entries checked.
#include "InstallFixture.h"
#include "install/app/InstallBackdrop.h"
#include "install/app/InstallDialog.h"
#include "install/app/ProgressBox.h"
#include "install/core/ProgramGroup.h"
#include "tests/support/ScriptedServices.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace platform;

namespace {

// Members are built in declaration order, so root has to stay first: medium, group and target take
// their paths from it, and its folder is removed only after they are gone.
struct Setup {
    QTemporaryDir root;
    Medium medium { root.path() + "/medium" };
    ProgramGroup group { { root.path() + "/data/applications", root.path() + "/data/desktop-directories",
                           root.path() + "/config/menus/applications-merged" } };
    ScriptedServices services;
    QString target = root.path() + "/ziel";

    Setup() { group.connect(); }

    // Passing false hands the dialog a null group, the case without a program menu. Otherwise it
    // gets the address of group, so the tests declare the dialog after the Setup and it is
    // destroyed first.
    std::unique_ptr<InstallDialog> dialog(bool withGroup = true)
    {
        return std::make_unique<InstallDialog>(medium.dir, withGroup ? &group : nullptr);
    }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& b : services.dialogs.boxes)
            texts << b.text;
        return texts;
    }
};

// click() emits its signal before it returns, and the tests check boxes, files and result right
// afterwards. The whole installation, questions included, therefore has to run inside this call.
void startWith(InstallDialog& d, const QString& target)
{
    qobject_cast<QLineEdit*>(d.control(103))->setText(target);
    qobject_cast<QPushButton*>(d.control(1))->click();
}

// A bar without a percent gives -1, which a comparison with 100 cannot mistake for a finished run.
int shownPercent(InstallDialog& d)
{
    return qobject_cast<ProgressBox*>(d.control(100))->percent().value_or(-1);
}

} // namespace

class InstallDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. The home folder is shared by all tests, but none installs
    // into it: each START is given its own target text.
    void initTestCase()
    {
        // The default target lands in this home, never in the real one.
        qputenv("HOME", QFile::encodeName(home.path()));
    }

    void startsWithAFolderInTheHome()
    {
        Setup s;
        auto d = s.dialog();
        QCOMPARE(d->windowTitle(), QString("Installation"));
        QCOMPARE(qobject_cast<QLineEdit*>(d->control(103))->text(), home.path() + "/fingrafo");
        QCOMPARE(qobject_cast<QLabel*>(d->control(101))->text(), QString("Ihr gewünschtes Zielverzeichnis :"));
        for (int id : { 1, 2, 200, 100, 102 })
            QVERIFY(d->control(id));
    }

    void installsEveryFileAndTheGroup()
    {
        Setup s;
        auto d = s.dialog();
        startWith(*d, s.target);
        // A single box shows that no question was asked: the target does not exist yet and the
        // menu entries could be written.
        QCOMPARE(s.boxTexts(), QStringList { "Die Installation ist beendet." });
        QCOMPARE(s.services.dialogs.boxes[0].title, QString("Fertig"));
        QCOMPARE(s.services.dialogs.boxes[0].beepBefore, 10);
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(shownPercent(*d), 100);
        QCOMPARE(qobject_cast<QLabel*>(d->control(101))->text(), QString("Kopiere Dateien in den Zielpfad"));

        for (auto it = s.medium.expected.cbegin(); it != s.medium.expected.cend(); ++it)
            QVERIFY2(readFile(s.target + '/' + it.key()) == it.value(), qPrintable(it.key()));
        // entryList does not descend into folders, so the sum fits when two of the expected files
        // lie below the top level. Hidden files count too, so a leftover temporary file in the
        // target would break the equality.
        QCOMPARE(QDir(s.target).entryList(QDir::Files | QDir::Hidden).size() + 2, s.medium.expected.size());
        QVERIFY(QFileInfo(s.target + "/fingrafo").isExecutable());
        QVERIFY(QFileInfo(s.target + "/install").isExecutable());
        QVERIFY(!QFileInfo(s.target + "/FINGRAFO.DAT").isExecutable());

        const QString entry = QString::fromUtf8(readFile(s.group.entryPath("tastavox-fingrafo")));
        // The line breaks on both sides tie the match to a whole line: "TryExec=" would not pass
        // for "Exec=", nor would a command with arguments after the path.
        QVERIFY2(entry.contains("\nExec=" + s.target + "/fingrafo\n"), qPrintable(entry));
        QVERIFY(QFile::exists(s.group.entryPath("tastavox-hilfe")));
        QVERIFY(QFile::exists(s.group.directoryPath()));
    }

    void refusedTargets_data()
    {
        QTest::addColumn<QString>("typed"); // "$" stands for the medium, "@" for the temporary root
        QTest::addColumn<QString>("message");
        QTest::newRow("root") << "/" << "Bitte Zielpfad angeben!";
        QTest::newRow("empty") << "" << "Bitte Zielpfad angeben!";
        // The last folder of the path may be missing, as with s.target, but not its parent. Here
        // neither a nor b exists, and the dialog must refuse rather than create both.
        QTest::newRow("parent missing") << "@/a/b" << "Zielpfad kann nicht angelegt werden!\rWählen Sie einen anderen Namen!";
        QTest::newRow("the medium") << "$" << "Zielpfad kann nicht angelegt werden!\rWählen Sie einen anderen Namen!";
        // A trailing slash must not hide that the path is the medium itself, where copying would
        // write among the source files.
        QTest::newRow("the medium, slash") << "$/" << "Zielpfad kann nicht angelegt werden!\rWählen Sie einen anderen Namen!";
        QTest::newRow("a file") << "@/datei" << "Zielpfad kann nicht angelegt werden!\rWählen Sie einen anderen Namen!";
        QTest::newRow("relative") << "ziel" << "Bitte den Zielpfad vollständig angeben!\rEr beginnt mit / oder mit ~ für Ihr Heimatverzeichnis.";
    }
    void refusedTargets()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Setup s;
        auto d = s.dialog();
        writeFile(s.root.path() + "/datei", "a file, not a folder");
        // Two rows name the source folder as the target; these bytes show later that the refusal
        // left it untouched.
        const QByteArray before = readFile(s.medium.dir + "/FINGRAFO.DA_");
        startWith(*d, typed.replace('$', s.medium.dir).replace('@', s.root.path()));
        QCOMPARE(s.boxTexts(), QStringList { message });
        QCOMPARE(s.services.dialogs.boxes[0].title, QString("Fehler"));
        QCOMPARE(s.services.dialogs.boxes[0].style & mb::IconMask, mb::IconStop);
        QCOMPARE(s.services.dialogs.boxes[0].beepBefore, 20);
        QVERIFY(!d->isInstalling());
        QCOMPARE(readFile(s.medium.dir + "/FINGRAFO.DA_"), before);
        QVERIFY(!QFile::exists(s.group.entryPath("tastavox-fingrafo")));
    }

    // A No must leave the existing folder empty and the dialog idle, so that the same dialog can
    // take a second START.
    void existingTargetAsksFirst()
    {
        Setup s;
        QDir().mkpath(s.target);
        auto d = s.dialog();
        s.services.dialogs.answers = { answer::No };
        startWith(*d, s.target);
        QCOMPARE(s.boxTexts(), QStringList { "Zielpfad existiert schon!\rSoll dieser dennoch benutzt werden?" });
        // DefButton2 preselects the second button, No, so pressing Enter by habit does not use the
        // existing folder.
        QCOMPARE(s.services.dialogs.boxes[0].style, mb::YesNo | mb::DefButton2 | mb::IconQuestion);
        QVERIFY(QDir(s.target).isEmpty());
        QVERIFY(!d->isInstalling());

        startWith(*d, s.target); // Yes this time (the default answer)
        QCOMPARE(s.boxTexts().last(), QString("Die Installation ist beendet."));
        QCOMPARE(readFile(s.target + "/fingrafo"), s.medium.expected["fingrafo"]);
    }

    void reinstallKeepsTheUsersData_data()
    {
        QTest::addColumn<int>("replaceAnswer");
        QTest::newRow("keep") << answer::No;
        QTest::newRow("replace") << answer::Yes;
    }
    // Installs twice into the same folder, with files changed in between. Three kinds must behave
    // differently: STATIST.DAT and ANNA.LEK stay whatever the answer, the program is replaced
    // without a question of its own, and FINGRAFO.DAT follows replaceAnswer.
    void reinstallKeepsTheUsersData()
    {
        QFETCH(int, replaceAnswer);
        Setup s;
        auto first = s.dialog();
        startWith(*first, s.target);
        writeFile(s.target + "/STATIST.DAT", QByteArray(1400, '\x07'));
        writeFile(s.target + "/ANNA.LEK", QByteArray(1400, '\x05'));
        writeFile(s.target + "/FINGRAFO.DAT", "eigene Lektionen");
        writeFile(s.target + "/fingrafo", "old program");

        // The closing box of the first run is dropped so that the indices below count from the
        // second run.
        s.services.dialogs.boxes.clear();
        // The first answer accepts the existing folder, the second goes to the question about the
        // user's own data.
        s.services.dialogs.answers = { answer::Yes, replaceAnswer };
        auto second = s.dialog();
        startWith(*second, s.target);
        QCOMPARE(s.boxTexts().size(), 3);
        QCOMPARE(s.boxTexts()[1],
                 QString("Im Zielpfad liegen schon Ihre eigenen Daten:\r\rFINGRAFO.DAT\r\r"
                         "Sollen sie durch die Dateien der Installation ersetzt werden?"));
        QCOMPARE(readFile(s.target + "/STATIST.DAT"), QByteArray(1400, '\x07'));
        QCOMPARE(readFile(s.target + "/ANNA.LEK"), QByteArray(1400, '\x05'));
        QCOMPARE(readFile(s.target + "/fingrafo"), s.medium.expected["fingrafo"]);
        QCOMPARE(readFile(s.target + "/FINGRAFO.DAT"),
                 replaceAnswer == answer::Yes ? s.medium.expected["FINGRAFO.DAT"] : QByteArray("eigene Lektionen"));
        // With No, FINGRAFO.DAT is not replaced, yet the bar must still arrive at 100.
        QCOMPARE(shownPercent(*second), 100);
    }

    void copyErrorAsksWhetherToStop_data()
    {
        QTest::addColumn<int>("stopAnswer");
        QTest::newRow("go on") << answer::No;
        QTest::newRow("stop") << answer::Yes;
    }
    void copyErrorAsksWhetherToStop()
    {
        QFETCH(int, stopAnswer);
        Setup s;
        // A cut-off compressed file: libmspack alone would call it a success.
        const QByteArray whole = readFile(s.medium.dir + "/FINGRAFO.DA_");
        writeFile(s.medium.dir + "/FINGRAFO.DA_", whole.left(whole.size() / 2));
        auto d = s.dialog();
        s.services.dialogs.answers = { stopAnswer };
        startWith(*d, s.target);
        QCOMPARE(s.boxTexts().first(),
                 QString("Das Format der Quelldatei war ungültig.\r\rWollen Sie die Installation unterbrechen?"));
        QCOMPARE(s.services.dialogs.boxes[0].style, mb::YesNo | mb::IconQuestion);
        QVERIFY(!QFile::exists(s.target + "/FINGRAFO.DAT"));
        // Neither a partial file nor one under a temporary name containing FINGRAFO may stay
        // behind. filter() is case sensitive, so the installed program "fingrafo" does not count.
        QCOMPARE(QDir(s.target).entryList(QDir::Files | QDir::Hidden).filter("FINGRAFO"), QStringList {});
        // After No only the broken file is missing: the rest is copied and the closing message is
        // the same as after an undisturbed run.
        if (stopAnswer == answer::No) {
            QCOMPARE(s.boxTexts().last(), QString("Die Installation ist beendet."));
            QCOMPARE(readFile(s.target + "/galgen.dat"), s.medium.expected["galgen.dat"]);
            return;
        }
        // Stopped: the dialog stays, START does nothing more, "&Beenden" asks first.
        QCOMPARE(s.boxTexts().size(), 1);
        // Stopping does not end the installing state. That is why the next START adds no box and
        // "&Beenden" asks before it closes.
        QVERIFY(d->isInstalling());
        // This holds because galgen.dat comes after the broken file in the copy order.
        QVERIFY(!QFile::exists(s.target + "/galgen.dat"));
        startWith(*d, s.target);
        QCOMPARE(s.boxTexts().size(), 1);
        s.services.dialogs.answers = { answer::No };
        qobject_cast<QPushButton*>(d->control(2))->click();
        QCOMPARE(s.boxTexts().last(), QString("Wollen Sie wirklich die Installation unterbrechen?"));
        QCOMPARE(s.services.dialogs.boxes.back().title, QString("Installation abbrechen"));
        QCOMPARE(s.services.dialogs.boxes.back().style, mb::YesNo | mb::DefButton2 | mb::IconStop);
        QCOMPARE(s.services.dialogs.boxes.back().beepBefore, 40);
        QVERIFY(d->isInstalling());
        qobject_cast<QPushButton*>(d->control(2))->click(); // Yes
        QVERIFY(!d->isInstalling());
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }

    // The timer can fire only if the installation lets events through while it runs inside
    // click(). Without that the closing message would be recorded instead of the question.
    void beendenInterruptsBetweenFiles()
    {
        Setup s;
        auto d = s.dialog();
        // The click arrives while the first file is announced; the user confirms.
        QTimer::singleShot(0, d.get(), [&] { qobject_cast<QPushButton*>(d->control(2))->click(); });
        s.services.dialogs.answers = { answer::Yes };
        startWith(*d, s.target);
        QCOMPARE(s.boxTexts(), QStringList { "Wollen Sie wirklich die Installation unterbrechen?" });
        QVERIFY(!d->isInstalling());
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QVERIFY(QDir(s.target).isEmpty());
        QVERIFY(!QFile::exists(s.group.entryPath("tastavox-fingrafo")));
    }

    // For the dialog a null group is no error, and it leaves out the entries silently. Telling the
    // user about the missing menu is left to InstallBackdrop, tested further below.
    void withoutTheMenuNothingIsSaid()
    {
        Setup s;
        auto d = s.dialog(false);
        startWith(*d, s.target);
        QCOMPARE(s.boxTexts(), QStringList { "Die Installation ist beendet." });
        QVERIFY(!QFile::exists(s.group.entryPath("tastavox-fingrafo")));
    }

    // Here the dialog does have a group, so the failure is its own to report. The message comes
    // before the closing one, and the copied files stay.
    void unwritableMenuIsReported()
    {
        Setup s;
        // The applications folder has turned into a file: the entries cannot be written.
        QDir(s.root.path() + "/data/applications").removeRecursively();
        writeFile(s.root.path() + "/data/applications", "no folder");
        auto d = s.dialog();
        startWith(*d, s.target);
        QCOMPARE(s.boxTexts(), (QStringList { "Der Programm Manager will nicht. Sie müssen das Icon selbst einrichten.",
                                              "Die Installation ist beendet." }));
        QCOMPARE(readFile(s.target + "/fingrafo"), s.medium.expected["fingrafo"]);
    }

    void helpNamesTheMedium()
    {
        Setup s;
        auto d = s.dialog();
        qobject_cast<QPushButton*>(d->control(200))->click();
        qobject_cast<QPushButton*>(d->control(200))->click();
        QCOMPARE(s.boxTexts().size(), 2);
        QCOMPARE(s.boxTexts()[0],
                 "Dieses Installationsprogramm kopiert alle Dateien von  " + s.medium.dir
                     + "  in das gewünschte Zielverzeichnis und erzeugt eine Programmgruppe mit einem Icon."
                       "\r\rDie Dateien WIN.INI, SYSTEM.INI, AUOTEXEC.BAT und CONFIG.SYS werden nicht verändert."
                       "\rEs werden keine Dateien in Ihrem Windowsverzeichnis abgelegt.");
        QCOMPARE(s.services.dialogs.boxes[0].title, QString("Hilfe"));
        QCOMPARE(s.services.dialogs.boxes[0].style, mb::Ok);
    }

    void quitWhenIdleClosesAtOnce()
    {
        Setup s;
        auto d = s.dialog();
        QTest::keyClick(d.get(), Qt::Key_Escape);
        QVERIFY(s.boxTexts().isEmpty());
        // Escape normally ends a QDialog with Rejected, which is also the result before it has
        // run. Accepted shows that the dialog's own way of closing was taken.
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }

    // The backdrop is given only the medium's folder, not s.group, so the menu failure has to be
    // brought about through the environment.
    void backdropWithoutMenuSaysSoAndInstalls()
    {
        Setup s;
        // The user's data folder lies below a file: no menu entries can be made there.
        writeFile(s.root.path() + "/keinordner", "x");
        qputenv("XDG_DATA_HOME", QFile::encodeName(s.root.path() + "/keinordner/share"));
        // The handler plays the user while runInstallation() has the dialog open. A failing
        // QCOMPARE in it leaves only the lambda, and the rest of the test goes on.
        s.services.dialogs.dialogHandlers.push_back([&](QDialog& d) {
            auto& install = static_cast<InstallDialog&>(d);
            QCOMPARE(install.sourceDirectory(), s.medium.dir);
            startWith(install, s.target);
        });
        InstallBackdrop backdrop(s.medium.dir);
        QCOMPARE(backdrop.windowTitle(), QString("#INSTALLATION#"));
        backdrop.runInstallation();
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(s.services.dialogs.dialogsRun, std::vector<QString> { "INSTALL" });
        // The first two literals have no comma between them and join into one text, so two boxes
        // are expected, not three.
        QCOMPARE(s.boxTexts(), (QStringList { "Kann keine Verbindung zum Programm-Manager aufbauen."
                                              "Sie müssen das Icon selbst einrichten.",
                                              "Die Installation ist beendet." }));
        QCOMPARE(s.services.dialogs.boxes[0].style, mb::Ok | mb::IconExclamation);
        QCOMPARE(readFile(s.target + "/fingrafo"), s.medium.expected["fingrafo"]);
    }

    // At width 400 one percent is 4 wide. Up to 90 the rows show that plus 4: 45 gives 180 + 4 =
    // 184 and 90 gives 360 + 4 = 364. The rows 91 and 100 show it minus 4: 364 - 4 = 360 and 400 -
    // 4 = 396. The edge thus steps back by 4 between 90 and 91.
    void progressBar_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << 4 << "0 %";
        QTest::newRow("45") << 45 << 184 << "45 %";
        QTest::newRow("90 still +4") << 90 << 364 << "90 %";
        QTest::newRow("91 stops short") << 91 << 360 << "91 %";
        QTest::newRow("100") << 100 << 396 << "100 %";
    }
    void progressBar()
    {
        QFETCH(int, percent);
        QFETCH(int, right);
        QFETCH(QString, text);
        QCOMPARE(ProgressBox::barRight(400, percent), right);
        QCOMPARE(ProgressBox::percentText(percent), text);
    }

private:
    QTemporaryDir home;
};

QTEST_MAIN(InstallDialogTest)
#include "tst_installdialog.moc"
