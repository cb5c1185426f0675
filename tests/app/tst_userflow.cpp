/*
 * One long scenario in which later steps build on the files and state left by earlier ones: a
 * first start creates a learner, a second learner is added on disk, chosen in the window and then
 * deleted. Handlers and input answers queued in ScriptedServices operate the dialogs. The checks
 * compare the window's state and fields with the files in a temporary directory.
 */
#include "platform/IniFile.h"
#include "tests/support/ScriptedServices.h"
#include "trainer/app/TrainerWindow.h"
#include "trainer/lessons/users/UserDialog.h"
#include "trainer/lessons/users/UserProfiles.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Choosing the user through the real window: at start-up and later with the information command.
namespace {

// The casts are unchecked, so this helper and the next may be used only in a handler that meets a
// UserDialog.
QComboBox* listOf(QDialog& d) { return static_cast<QComboBox*>(static_cast<UserDialog&>(d).control(UserDialog::listId)); }
void pressThanks(QDialog& d)
{
    static_cast<QPushButton*>(static_cast<UserDialog&>(d).control(UserDialog::thanksId))->click();
}

} // namespace

class UserFlowTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartAddsAUserAndLaterChoicesSwitchFiles()
    {
        // Declared before the window, so the directory is removed only after the window has been
        // destroyed.
        QTemporaryDir dir;
        {
            // The inner block ends the life of the QFile, which flushes and closes it before the
            // window is built.
            QFile f(dir.filePath(QStringLiteral("FINGRAFO.DAT")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#LEKTION 1\r\nfj\r\nLinke Hand.\r\n \r\n \r\nfff jjj\r\nddd kkk\r\n");
        }
        const QString d = dir.path() + '/';
        platform::ScriptedServices services;
        auto& dialogs = services.dialogs;
        QStringList firstEntries;
        dialogs.dialogHandlers.push_back([&](QDialog& dlg) {
            for (int i = 0; i < listOf(dlg)->count(); ++i)
                firstEntries << listOf(dlg)->itemText(i);
            pressThanks(dlg);
        });
        // The name has to be queued before the window is constructed, since the start-up dialog
        // asks for it there.
        dialogs.inputAnswers = { QStringLiteral("anna-maria") };
        TrainerWindow w(dir.path());

        QCOMPARE(firstEntries, QStringList({ UserDialog::newNameEntry(), UserDialog::deleteNameEntry() }));
        QCOMPARE(w.state.currentUser, QStringLiteral("ANNA-MARIA"));
        // The user name stays whole, but the file names take its first eight characters:
        // ANNA-MARIA gives ANNA-MAR.
        QCOMPARE(w.state.settingsPath, d + "ANNA-MAR.INI");
        QCOMPARE(w.state.lessonStatsPath, d + "ANNA-MAR.LEK");
        QCOMPARE(w.state.keyStatsPath, d + "ANNA-MAR.IDB");
        QCOMPARE(QFileInfo(d + "ANNA-MAR.IDB").size(), 5100);
        QCOMPARE(QFileInfo(d + "ANNA-MAR.LEK").size(), 1400);
        QCOMPARE(w.windowTitle(), QStringLiteral("IHR TASTAVOX - ANNA-MARIA"));
        w.command(CommandId::saveSettings);
        QVERIFY(QFileInfo::exists(d + "ANNA-MAR.INI"));

        // A second learner with settings of her own.
        QString message;
        QCOMPARE(UserProfiles(d).addUser(UserProfiles::checkName(QStringLiteral("bo")), message),
            UserProfiles::AddResult::added);
        QVERIFY(platform::writeIniString("Lektion", "BO", "3", d + "BO.INI"));
        QVERIFY(platform::writeIniString("Tempo", "Tempo", "310", d + "BO.INI"));

        // Set only in memory and after the settings were saved, so the 7 read back later must have
        // been written by the switch itself.
        w.state.lessonNumber = 7;
        dialogs.dialogHandlers.push_back([](QDialog& dlg) {
            // findText gives -1 for a missing name, and setCurrentIndex(-1) clears the selection,
            // so BO has to be in the list by now.
            listOf(dlg)->setCurrentIndex(listOf(dlg)->findText(QStringLiteral("BO")));
            pressThanks(dlg);
        });
        w.command(CommandId::about);
        QCOMPARE(w.state.currentUser, QStringLiteral("BO"));
        QCOMPARE(w.state.settingsPath, d + "BO.INI");
        QCOMPARE(w.windowTitle(), QStringLiteral("IHR TASTAVOX - BO"));
        // The old learner's number went to her file before the switch; the new one's is read.
        QCOMPARE(platform::readIniInt("Lektion", "ANNA-MARIA", 0, d + "ANNA-MAR.INI"), 7);
        QCOMPARE(w.state.lessonNumber, int16_t(3));
        QCOMPARE(w.controlText(306), QStringLiteral("3"));
        QCOMPARE(w.state.settings.tempoPeriod, int16_t(310));
        QCOMPARE(w.controlText(305), QStringLiteral("70"));

        // Deleting the current learner while choosing nobody falls back to the shared files.
        dialogs.inputAnswers = { QStringLiteral("bo") };
        dialogs.dialogHandlers.push_back([](QDialog& dlg) {
            listOf(dlg)->setCurrentIndex(listOf(dlg)->findText(UserDialog::deleteNameEntry()));
            // The dialog is left without the thanks button, and the deletion still takes effect.
            dlg.reject();
        });
        w.command(CommandId::about);
        QVERIFY(!QFileInfo::exists(d + "BO.INI"));
        QVERIFY(w.state.currentUser.isEmpty());
        QCOMPARE(w.state.settingsPath, d + "FINGRAFO.INI");
        QCOMPARE(w.state.keyStatsPath, d + "IDB.DAT");
        QCOMPARE(w.windowTitle(), QStringLiteral("DER TASTAVOX"));
        // Deleting BO must leave the other learner's file as it was.
        QCOMPARE(platform::readIniInt("Lektion", "ANNA-MARIA", 0, d + "ANNA-MAR.INI"), 7);
    }
};

QTEST_MAIN(UserFlowTest)
#include "tst_userflow.moc"
