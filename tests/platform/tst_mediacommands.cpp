/*
 * Checks how a media command string is split into verb and file name, and which commands are
 * refused with a German reason. The split cases run from a data table. The refusals go through a
 * real QtMediaCommands, and only its returned result is examined.
 */
#include "platform/QtMediaCommands.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestMediaCommands : public QObject {
    Q_OBJECT
private slots:
    void split_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("name");
        QTest::newRow("play") << "play /tmp/a.wav" << "play" << "/tmp/a.wav";
        // The verb comes back in lower case, and only the first blank separates, so a file name
        // keeps its own blanks.
        QTest::newRow("name with blanks") << "CLOSE /tmp/mein lied.wav" << "close" << "/tmp/mein lied.wav";
        QTest::newRow("no name") << "play" << "play" << "";
    }
    void split()
    {
        QFETCH(QString, command);
        QFETCH(QString, verb);
        QFETCH(QString, name);
        const auto [v, n] = platform::splitMediaCommand(command);
        QCOMPARE(v, verb);
        QCOMPARE(n, name);
    }

    // What is refused before any player is made: each with a German reason.
    void refusals()
    {
        QTemporaryDir dir;
        const QString midi = dir.filePath(QStringLiteral("lied.mid"));
        // The file must really exist, so that the MIDI refusal cannot be confused with the one for
        // a missing file.
        QFile f(midi);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("MThd");
        f.close();
        platform::QtMediaCommands media;
        const std::pair<QString, QString> cases[] = {
            { QStringLiteral("play ") + dir.filePath(QStringLiteral("fehlt.wav")), QStringLiteral("nicht gefunden") },
            { QStringLiteral("play ") + midi, QStringLiteral("MIDI-Dateien können nicht abgespielt werden") },
            { QStringLiteral("close ") + midi, QStringLiteral("wird nicht abgespielt") },
            { QStringLiteral("pause ") + midi, QStringLiteral("Unbekannter Befehl") },
            { QStringLiteral("play"), QStringLiteral("Dateinamen") },
        };
        for (const auto& [command, reason] : cases) {
            const platform::MediaResult r = media.send(command);
            QVERIFY2(!r.ok, qPrintable(command));
            // Only a fragment is compared, so the wording around it may change; on failure the
            // full message is printed.
            QVERIFY2(r.message.contains(reason), qPrintable(r.message));
        }
    }
};

QTEST_MAIN(TestMediaCommands)
#include "tst_mediacommands.moc"
