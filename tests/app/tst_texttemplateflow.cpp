/*
 * Prepares a program folder in a temporary directory, lets a scripted user pick a text file in the
 * template dialog, and then types its first letters. The dialog handler must be queued before the
 * command that opens the dialog, because it runs inside that command. The file is written as UTF-8
 * and expected in the exercise as one byte per letter, and those bytes decide which keys are
 * pressed.
 */
#include "tests/support/EngineRig.h"
#include "trainer/app/TrainerWindow.h"
#include "trainer/lessons/TextTemplateDialog.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// A UTF-8 text chosen in the template dialog of the real window is practised with its umlauts.
class TextTemplateFlowTest : public QObject {
    Q_OBJECT
private slots:
    void utf8TemplateIsTypedWithItsUmlauts()
    {
        platform::ScriptedServices services;
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("texte");
        QFile text(dir.filePath("texte/gruss.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        // The literal is split because a hex escape takes in every hex digit after it, so the e
        // would become part of the number. In UTF-8, C3 BC is ü and C3 9F is ß.
        text.write("Gr\xC3\xBC\xC3\x9F"
                   "e aus M\xC3\xBCnchen\n");
        text.close();
        QFile lessons(dir.filePath("FINGRAFO.DAT"));
        QVERIFY(lessons.open(QIODevice::WriteOnly));
        lessons.write("#LEKTION 1\r\nfj\r\n \r\n \r\n \r\nfff jjj\r\nfj jf\r\n");
        lessons.close();
        QFile settings(dir.filePath("FINGRAFO.INI"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[CMLek]\r\nVorDlg=0\r\n");
        settings.close();
        const QString previousCurrent = QDir::currentPath();
        QDir::setCurrent(dir.path());

        TrainerWindow w(dir.path());
        if (w.state.demoRunning)
            w.engine.stopDemo();
        w.state.settings.keyClicks = false;
        services.dialogs.dialogHandlers.push_back([](QDialog& dialog) {
            auto& d = static_cast<TextTemplateDialog&>(dialog);
            auto* files = qobject_cast<QListWidget*>(d.control(101));
            auto* ok = qobject_cast<QPushButton*>(d.control(1));
            files->setCurrentItem(files->findItems("[texte]", Qt::MatchExactly).value(0));
            ok->click();
            // The list is searched again because gruss.txt is listed only after the first OK has
            // opened the folder.
            files->setCurrentItem(files->findItems("gruss.txt", Qt::MatchExactly).value(0));
            ok->click();
        });
        w.command(513);
        QDir::setCurrent(previousCurrent);

        QCOMPARE(w.state.method, TrainingMethod::textTemplate);
        QVERIFY(w.state.exerciseRunning);
        QCOMPARE(services.dialogs.boxes.back().text,
            QStringLiteral("Jetzt kommen die Zeilen 1 bis 5 in der Textdatei: gruss.txt!"));
        QCOMPARE(w.state.ex.exerciseText.left(w.state.ex.textLength),
            QByteArray("Gr\xFC\xDF"
                       "e aus M\xFCnchen"));

        for (const unsigned char c : QByteArray("Gr\xFC\xDF"
                                                "e")) {
            // With nothing pending, one running-text tick is made by hand to bring the next
            // letter, so the loop does not wait on real time.
            if (w.state.ex.pendingText.isEmpty())
                w.onTimer(100);
            // Both sides are unsigned, since ü is 0xFC and would be negative as a signed char.
            QCOMPARE(uchar(w.state.ex.pendingText.at(0)), c);
            const auto [key, shift] = EngineRig::keyFor(c);
            services.clock.advance(200);
            platform::setScriptedShift(shift);
            w.command(key);
            platform::setScriptedShift(false);
        }
        platform::clearScriptedShift();
        QCOMPARE(w.state.ex.partCorrect, int16_t(5));
        QCOMPARE(w.state.ex.partWrong, int16_t(0));
    }
};

QTEST_MAIN(TextTemplateFlowTest)
#include "tst_texttemplateflow.moc"
