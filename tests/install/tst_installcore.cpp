// The installer's logic without a window: target rules, copying one file, the plan of an
// installation, and the desktop entries (checked with desktop-file-validate).
#include "InstallFixture.h"
#include "install/core/DesktopEntry.h"
#include "install/core/FileCopier.h"
#include "install/core/InstallPlan.h"
#include "install/core/ProgramGroup.h"
#include "install/core/TargetPath.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// Lets the enum travel in a QVariant, which is how a test table hands its verdict column to
// QFETCH.
Q_DECLARE_METATYPE(TargetVerdict)

class InstallCoreTest : public QObject {
    Q_OBJECT
private slots:
    void targetRules_data()
    {
        QTest::addColumn<QString>("typed"); // "@" stands for the temporary root, "$" for the medium
        QTest::addColumn<TargetVerdict>("verdict");
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << "" << TargetVerdict::missing << "";
        QTest::newRow("root") << "/" << TargetVerdict::missing << "";
        QTest::newRow("root with slashes") << "///" << TargetVerdict::missing << "";
        // A path this short counts as no entry at all, and the reported path is empty as for the
        // bare root.
        QTest::newRow("two characters") << "/a" << TargetVerdict::missing << "";
        QTest::newRow("relative") << "fingrafo" << TargetVerdict::notAbsolute << "fingrafo";
        QTest::newRow("tilde of another user") << "~bob/x" << TargetVerdict::notAbsolute << "~bob/x";
        QTest::newRow("new folder") << "@/neu" << TargetVerdict::created << "@/neu";
        QTest::newRow("trailing slash") << "@/neu/" << TargetVerdict::created << "@/neu";
        QTest::newRow("tilde") << "~/daheim" << TargetVerdict::created << "@/home/daheim";
        // The path is cleaned before it is judged and reported, so callers get back the short
        // form.
        QTest::newRow("dots cleaned") << "@/home/../neu" << TargetVerdict::created << "@/neu";
        QTest::newRow("existing folder") << "@/home" << TargetVerdict::exists << "@/home";
        // Only the last level may be new: the parent folder fehlt does not exist, so the target is
        // refused instead of both being made.
        QTest::newRow("two levels") << "@/fehlt/neu" << TargetVerdict::refused << "@/fehlt/neu";
        QTest::newRow("regular file") << "@/datei" << TargetVerdict::refused << "@/datei";
        QTest::newRow("the medium") << "$" << TargetVerdict::refused << "$";
        // The link has to be resolved to recognise the medium behind it, yet the reported path
        // stays the one that was typed.
        QTest::newRow("the medium through a link") << "@/link" << TargetVerdict::refused << "@/link";
        QTest::newRow("inside the medium") << "$/help" << TargetVerdict::refused << "$/help";
        QTest::newRow("control character") << "@/a\nb" << TargetVerdict::refused << "@/a\nb";
        // One folder name of 220 characters still has to be created and come back uncut.
        QTest::newRow("long path") << "@/home/" + QString(220, 'p') << TargetVerdict::created
                                   << "@/home/" + QString(220, 'p');
    }
    void targetRules()
    {
        QFETCH(QString, typed);
        QFETCH(TargetVerdict, verdict);
        QFETCH(QString, path);
        QTemporaryDir root;
        const QString r = root.path();
        QDir(r).mkpath("home");
        QDir(r).mkpath("medium/help");
        writeFile(r + "/datei", "x");
        QFile::link(r + "/medium", r + "/link");
        // Takes the string by value because replace changes it in place. The same expansion serves
        // the typed and the expected path, so both refer to this run's temporary root.
        auto expand = [&](QString s) { return s.replace('@', r).replace('$', r + "/medium"); };

        // The last argument is the home folder that a leading tilde stands for; a temporary one
        // keeps the test out of the real home.
        const TargetCheck check = prepareTarget(expand(typed), r + "/medium", r + "/home");
        QCOMPARE(check.verdict, verdict);
        QCOMPARE(check.path, expand(path));
        // The verdict alone is not enough: the check itself makes the folder, so it must be there
        // on return.
        if (verdict == TargetVerdict::created)
            QVERIFY(QFileInfo(check.path).isDir());
        QVERIFY(!QFileInfo::exists(r + "/fehlt")); // a refusal makes nothing
    }

    // The folder ziel is not made beforehand, so the first copy has to create it. A packed source
    // is expanded, a plain one is taken byte for byte.
    void copiesExpandingAndKeepsModes()
    {
        QTemporaryDir dir;
        Medium medium(dir.path() + "/medium");
        const QString target = dir.path() + "/ziel";
        QCOMPARE(FileCopier::copyOneFile(medium.dir + "/FINGRAFO.DA_", target + "/FINGRAFO.DAT"), 0);
        QCOMPARE(readFile(target + "/FINGRAFO.DAT"), medium.expected["FINGRAFO.DAT"]);
        QCOMPARE(FileCopier::copyOneFile(medium.dir + "/fingrafo", target + "/fingrafo"), 0);
        QCOMPARE(readFile(target + "/fingrafo"), medium.expected["fingrafo"]);
        // The mask drops the bits for the current user, which Qt reports in addition to those of
        // owner, group and others. Write permission for group or others would still show up as a
        // difference.
        QCOMPARE(QFile::permissions(target + "/fingrafo") & 0x7077, executableMode);
        QVERIFY(!(QFile::permissions(target + "/FINGRAFO.DAT") & QFileDevice::ExeOwner));
        // Replacing an existing file works too.
        QCOMPARE(FileCopier::copyOneFile(medium.dir + "/install", target + "/fingrafo"), 0);
        QCOMPARE(readFile(target + "/fingrafo"), medium.expected["install"]);
    }

    // Each row pairs one cause of failure with its own return code, so the codes are part of what
    // callers can rely on.
    void copyErrorsLeaveNoFile_data()
    {
        QTest::addColumn<QByteArray>("source"); // empty: the source is missing
        QTest::addColumn<bool>("targetBlocked");
        QTest::addColumn<int>("code");
        const QByteArray good = compressed(QByteArray(5000, 'q') + "Ende", 'T');
        QTest::newRow("missing source") << QByteArray() << false << -1;
        QTest::newRow("target folder is a file") << good << true << -2;
        QTest::newRow("truncated") << good.left(good.size() - 3) << false << -3;
        // The first 14 bytes are the whole header: it still announces a size, but no data follows.
        QTest::newRow("header only") << good.left(14) << false << -3;
        QByteArray method = good;
        // Byte 8 follows the eight-byte signature and names the compression method; the rest of
        // the file stays intact, so only the method can be the cause.
        method[8] = 'Q';
        QTest::newRow("unknown method") << method << false << -8;
    }
    void copyErrorsLeaveNoFile()
    {
        QFETCH(QByteArray, source);
        QFETCH(bool, targetBlocked);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString src = dir.path() + "/DATEI.TX_";
        // With an empty source nothing is written, so the copy meets a missing file and not one of
        // zero length.
        if (!source.isEmpty())
            writeFile(src, source);
        QString targetDir = dir.path() + "/ziel";
        if (targetBlocked) {
            writeFile(dir.path() + "/blockiert", "a file, not a folder");
            // The parent of this folder is a regular file, so the folder cannot be made.
            targetDir = dir.path() + "/blockiert/unter";
        }
        QDir().mkpath(dir.path() + "/ziel");
        writeFile(dir.path() + "/ziel/DATEI.TXT", "the old contents");
        QCOMPARE(FileCopier::copyOneFile(src, targetDir + "/DATEI.TXT"), code);
        // The old file stays whole and no temporary file is left beside it.
        QCOMPARE(readFile(dir.path() + "/ziel/DATEI.TXT"), QByteArray("the old contents"));
        // Hidden files are listed as well, since a leftover temporary file might have a name
        // starting with a dot.
        QCOMPARE(QDir(dir.path() + "/ziel").entryList(QDir::Files | QDir::Hidden), QStringList { "DATEI.TXT" });
    }

    void planListsEveryFileOnce()
    {
        QTemporaryDir dir;
        Medium medium(dir.path());
        // The link points to a file that is in the plan already; the expected list has no verweis,
        // so links must be skipped.
        QFile::link(dir.path() + "/fingrafo", dir.path() + "/verweis");
        const InstallPlan plan = InstallPlan::scan(dir.path());
        QStringList names;
        for (const PlannedFile& f : plan.files())
            names << f.targetRelative;
        // The order counts too: files of the top folder come first, capitals before small letters,
        // then those of the subfolder. Packed files appear under their installed names.
        QCOMPARE(names, (QStringList { "FINGRAFO.DAT", "LIESMICH.TXT", "ZIRPO.WAV", "fingrafo", "galgen.dat", "install",
                                       "help/201.html", "help/202.html" }));
        // Sizes are those of the stored files, and each is rounded down before adding. The 5018
        // bytes of fingrafo count as 4 and the 18 bytes of LIESMICH.TXT as 0, so rounding the sum
        // instead could give another total.
        qint64 kilobytes = 0;
        for (const PlannedFile& f : plan.files())
            kilobytes += QFileInfo(f.source).size() / 1024;
        QCOMPARE(plan.totalKilobytes(), kilobytes);
    }

    void percent_data()
    {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        // An empty total counts as finished, which also avoids a division by zero.
        QTest::newRow("nothing to count") << 0 << 0 << 100;
        QTest::newRow("start") << 0 << 7 << 0;
        QTest::newRow("rounded down") << 1 << 7 << 14;
        // 2 of 7 is 28.57 percent and becomes 29, while 1 of 7 is 14.29 and becomes 14: rounding
        // goes to the nearest whole number.
        QTest::newRow("rounded up") << 2 << 7 << 29;
        QTest::newRow("all") << 7 << 7 << 100;
    }
    void percent()
    {
        QFETCH(int, done);
        QFETCH(int, total);
        QFETCH(int, percent);
        QCOMPARE(InstallPlan::percent(done, total), percent);
    }

    // The medium holds these files packed, so the comparison has to use the expanded contents;
    // otherwise the unchanged galgen.dat would be reported too.
    void userDataThatDiffersIsFound()
    {
        QTemporaryDir dir;
        Medium medium(dir.path() + "/medium");
        const QString target = dir.path() + "/ziel";
        writeFile(target + "/FINGRAFO.DAT", "eigene Lektionen");
        writeFile(target + "/galgen.dat", medium.expected["galgen.dat"]); // unchanged: no question
        // The medium has no file of this name, so nothing would overwrite it and it must not be
        // reported.
        writeFile(target + "/STATIST.DAT", QByteArray(1400, '\0'));
        InstallPlan plan = InstallPlan::scan(medium.dir);
        QCOMPARE(plan.userDataInTarget(target), QStringList { "FINGRAFO.DAT" });
        const auto before = plan.files().size();
        // Takes the one differing file out of the plan, so a later copy leaves the user's version
        // alone.
        plan.keepUserData(target);
        QCOMPARE(plan.files().size(), before - 1);
    }

    void escapesValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("escaped"); // "-" for refused
        QTest::newRow("plain") << "Der Tastavox" << "Der Tastavox";
        QTest::newRow("umlaut") << "Übung" << "Übung";
        // Only a blank at the start is escaped; the one inside "Der Tastavox" stays as it is.
        QTest::newRow("leading space") << " a" << "\\sa";
        QTest::newRow("backslash") << "a\\b" << "a\\\\b";
        QTest::newRow("line breaks and tab") << "a\nb\tc\rd" << "a\\nb\\tc\\rd";
        // Control characters without an escape of their own make the whole value fail instead of
        // being dropped.
        QTest::newRow("bell") << QString("a\x07") << "-";
        QTest::newRow("escape") << QString("a\x1b[0m") << "-";
    }
    void escapesValues()
    {
        QFETCH(QString, value);
        QFETCH(QString, escaped);
        const auto result = desktop::escapeValue(value);
        // A refused value is an empty optional, which value_or turns into the dash used in the
        // table.
        QCOMPARE(result.value_or("-"), escaped);
    }

    void quotesExecArguments_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("exec"); // "-" for refused
        QTest::newRow("plain") << "/home/anna/fingrafo/fingrafo" << "/home/anna/fingrafo/fingrafo";
        QTest::newRow("space") << "/home/anna/mein tastavox/fingrafo" << "\"/home/anna/mein tastavox/fingrafo\"";
        // Two layers apply: quoting puts a backslash before the dollar sign and the quote, then
        // the escaping of values doubles that backslash.
        QTest::newRow("dollar and quote") << "/x/$a\"b" << "\"/x/\\\\$a\\\\\"b\"";
        // By the same two layers one backslash becomes two and then four.
        QTest::newRow("backslash") << "/x/a\\b" << "\"/x/a\\\\\\\\b\"";
        // A percent sign starts a field code in an Exec line, so a literal one is doubled; it does
        // not call for quotes.
        QTest::newRow("percent") << "/x/100%" << "/x/100%%";
        // Stricter than escapeValue, which accepts line breaks and tabs: in a command argument
        // both are refused.
        QTest::newRow("newline") << "/x/a\nb" << "-";
        QTest::newRow("tab") << "/x/a\tb" << "-";
    }
    void quotesExecArguments()
    {
        QFETCH(QString, argument);
        QFETCH(QString, exec);
        QCOMPARE(desktop::execValue({ argument }).value_or("-"), exec);
    }

    void programGroupValidates_data()
    {
        QTest::addColumn<QString>("installDir");
        QTest::newRow("plain") << "fingrafo";
        // Puts quotes, dollar, percent, backslash, blanks and a non-ASCII letter into one path, so
        // the rules for quoting are tried together by an independent validator.
        QTest::newRow("awkward characters") << "mein \"Tastavox\" $HOME 100% \\ ü;#(x)";
    }
    void programGroupValidates()
    {
        QFETCH(QString, installDir);
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (package desktop-file-utils)");
        QTemporaryDir dir;
        // All three folders lie in the temporary directory, which keeps the test away from the
        // user's own menu.
        ProgramGroup group({ dir.path() + "/data/applications", dir.path() + "/data/desktop-directories",
                             dir.path() + "/config/menus/applications-merged" });
        QVERIFY(group.connect());
        const QString target = dir.path() + '/' + installDir + '/';
        QVERIFY(group.createGroup("Ihr Tastavox"));
        // The command is a list of separate arguments, so a blank in the target path does not
        // split it.
        QVERIFY(group.addItem("tastavox-fingrafo", "Der Tastavox", { target + "fingrafo" }, "input-keyboard", "Üben"));
        QVERIFY(group.addItem("tastavox-hilfe", "Hilfe", { "xdg-open", target + "help/201.html" }, "help-browser",
                              "Hilfe"));
        for (const QString& file :
             { group.entryPath("tastavox-fingrafo"), group.entryPath("tastavox-hilfe"), group.directoryPath() }) {
            QProcess run;
            run.start(validator, { file });
            QVERIFY(run.waitForFinished());
            const QString output = QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError());
            // The output is searched as well as the exit code, and it is shown together with the
            // file name when the check fails.
            QVERIFY2(run.exitCode() == 0 && !output.contains("error"), qPrintable(file + ": " + output));
        }
        const QString entry = QString::fromUtf8(readFile(group.entryPath("tastavox-fingrafo")));
        QVERIFY(entry.contains("\nName=Der Tastavox\n"));
        // The expected line comes from execValue itself, so this only proves that the entry uses
        // it; the quoting rules have their own table above.
        QVERIFY2(entry.contains("\nExec=" + *desktop::execValue({ target + "fingrafo" }) + '\n'), qPrintable(entry));
        const QString menu = QString::fromUtf8(readFile(group.menuPath()));
        QVERIFY(menu.contains("<Name>Ihr Tastavox</Name>"));
        QVERIFY(menu.contains("<Filename>tastavox-fingrafo.desktop</Filename>"));
        QVERIFY(menu.contains("<Filename>tastavox-hilfe.desktop</Filename>"));
        // A control character in the path writes no entry at all.
        QVERIFY(!group.addItem("tastavox-kaputt", "X", { target + "a\x01" }, "input-keyboard", "X"));
        QVERIFY(!QFile::exists(group.entryPath("tastavox-kaputt")));
    }

    void groupFoldersFollowXdg()
    {
        qputenv("XDG_DATA_HOME", "/tmp/daten");
        // A relative path in this variable is ignored and the default below the home folder is
        // used, whereas the absolute one above is followed.
        qputenv("XDG_CONFIG_HOME", "relativ/ignoriert");
        const ProgramGroup::Folders f = ProgramGroup::userFolders();
        QCOMPARE(f.applications, QString("/tmp/daten/applications"));
        QCOMPARE(f.directories, QString("/tmp/daten/desktop-directories"));
        QCOMPARE(f.mergedMenus, QDir::homePath() + "/.config/menus/applications-merged");
        // The environment belongs to the whole process, so the variables are removed again for
        // whatever runs afterwards.
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }
};

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(InstallCoreTest)
#include "tst_installcore.moc"
