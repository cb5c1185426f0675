/*
 * Exercises the desktop services of the platform layer with real windows, files and processes:
 * help pages, system settings, program starts, the clipboard, file filters and the font dialog.
 * The help tests read small pages that initTestCase() writes once into a temporary directory
 * shared by the whole class. The other tests need nothing from each other, so a new one can be
 * added anywhere as long as it leaves those pages alone.
 */
#include "platform/BrowserHelpViewer.h"
#include "platform/FontColourDialog.h"
#include "platform/HelpBrowser.h"
#include "platform/IniFile.h"
#include "platform/IniSystemSettings.h"
#include "platform/ProcessStarter.h"
#include "platform/QtClipboard.h"
#include "platform/QtFileDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The title matters as much as the body, since the tests recognise a loaded page by its
// documentTitle().
QByteArray page(const char* title, const char* body)
{
    return QByteArray("<html><head><title>") + title + "</title></head><body>" + body + "</body></html>";
}
} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir;

private slots:
    // Qt Test calls this once before the first test. Page 201 links to 202, which exists, and to
    // 299, which is left out on purpose for the missing-page check.
    void initTestCase()
    {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("help")));
        writeAll(dir.filePath("help/201.html"),
            page("Inhalt", "<a href=\"202.html\">Einführung</a> <a href=\"299.html\">fehlt</a>"));
        writeAll(dir.filePath("help/202.html"), page("Einführung", "Willkommen beim Üben."));
        writeAll(dir.filePath("help/hilfe.html"), page("Hilfe benutzen", "So benutzen Sie die Hilfe."));
    }

    void helpTopics_data()
    {
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("index") << "FINGRAFO.HLP" << 201 << "201.html"
                               << "Inhalt";
        QTest::newRow("introduction") << "FINGRAFO.HLP" << 202 << "202.html"
                                      << "Einführung";
        // No page 204 is written. The browser keeps the requested address as its source and shows
        // a replacement page with this title.
        QTest::newRow("missing topic") << "FINGRAFO.HLP" << 204 << "204.html"
                                       << "Hilfeseite nicht gefunden";
        // The name of the help file decides here: winhelp.hlp leads to the page about using help,
        // not to a numbered topic.
        QTest::newRow("viewer's own help") << "winhelp.hlp" << 0 << "hilfe.html"
                                           << "Hilfe benutzen";
        // A context of -1 is this table's sign for calling showContents() instead of showTopic().
        QTest::newRow("contents") << "FINGRAFO.HLP" << -1 << "201.html"
                                  << "Inhalt";
    }
    void helpTopics()
    {
        QFETCH(QString, helpFile);
        QFETCH(int, context);
        QFETCH(QString, file);
        QFETCH(QString, title);
        BrowserHelpViewer viewer;
        viewer.setProgramDir(dir.path());
        if (context < 0)
            viewer.showContents(helpFile);
        else
            viewer.showTopic(helpFile, context);
        QVERIFY(viewer.window());
        QVERIFY(viewer.window()->isVisible());
        QCOMPARE(viewer.window()->browser()->source().toLocalFile(), dir.filePath("help/" + file));
        QCOMPARE(viewer.window()->browser()->documentTitle(), title);
        viewer.close(helpFile);
        // Closing only hides the window; the object is still there to be asked.
        QVERIFY(!viewer.window()->isVisible());
    }

    void helpLinksAndSearch()
    {
        BrowserHelpViewer viewer;
        viewer.setProgramDir(dir.path());
        viewer.showTopic(QStringLiteral("FINGRAFO.HLP"), 201);
        HelpBrowser* browser = viewer.window()->browser();
        // The relative address is resolved against the current page, 201.html, so it finds its
        // neighbour in the same folder.
        browser->setSource(QUrl(QStringLiteral("202.html"))); // as a click on the link does
        QCOMPARE(browser->documentTitle(), QStringLiteral("Einführung"));
        QVERIFY(browser->isBackwardAvailable());
        // The page has "Üben" with a capital, so a hit here shows that the search ignores case for
        // umlauts too.
        viewer.window()->searchField()->setText(QStringLiteral("üben"));
        QVERIFY(viewer.window()->findNext());
        viewer.window()->searchField()->setText(QStringLiteral("Walfisch"));
        QVERIFY(!viewer.window()->findNext());
        browser->backward();
        QCOMPARE(browser->documentTitle(), QStringLiteral("Inhalt"));
        // Following a dead link shows a text naming the missing page instead of leaving the
        // browser blank.
        browser->setSource(QUrl(QStringLiteral("299.html")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("299.html ist nicht vorhanden")));
    }

    // Uses the data directory fixed at build time by TASTAVOX_DATA_DIR, and so tests the real help
    // page instead of the temporary ones. The upper-case file name must be recognised as well.
    void shippedHelpOnHelp()
    {
        BrowserHelpViewer viewer;
        viewer.setProgramDir(QStringLiteral(TASTAVOX_DATA_DIR));
        viewer.showContents(QStringLiteral("WINHELP.HLP"));
        QCOMPARE(viewer.window()->browser()->documentTitle(), QStringLiteral("Hilfe verwenden"));
        QVERIFY(viewer.window()->browser()->toPlainText().contains(QStringLiteral("Zurück, Vorwärts und Inhalt")));
    }

    void systemSettingsFile()
    {
        const QString path = dir.filePath(QStringLiteral("config/SYSTEM.INI"));
        IniSystemSettings settings(path);
        // Neither the config folder nor the file exists yet: reading returns the given default,
        // and the write below has to create both.
        QCOMPARE(
            settings.read(QStringLiteral("Drivers"), QStringLiteral("Wave"), QStringLiteral("-")), QStringLiteral("-"));
        QVERIFY(settings.write(QStringLiteral("Drivers"), QStringLiteral("Wave"), QStringLiteral("speaker.drv")));
        // Section and key are found whatever their case, as is usual for INI files.
        QCOMPARE(
            settings.read(QStringLiteral("drivers"), QStringLiteral("WAVE"), QString()), QStringLiteral("speaker.drv"));
        // Reads the file without going through the class, which proves that the value reached the
        // disk.
        QCOMPARE(platform::readIniString("Drivers", "Wave", "", 64, path), QByteArray("speaker.drv"));
        QVERIFY(IniSystemSettings().filePath().endsWith(QStringLiteral("/SYSTEM.INI")));
    }

    void startingPrograms()
    {
        ProcessStarter starter;
        // The commands true and touch are expected on the search path, so this test needs a
        // Unix-like system.
        QVERIFY(starter.start(QStringLiteral("true"), {}));
        QVERIFY(!starter.start(QStringLiteral("kein-solches-programm-da"), { QStringLiteral("x") }));
        QVERIFY(!starter.start(QString(), {}));
        // The arguments reach the program as they are; nothing is read by a shell.
        const QString marker = dir.filePath(QStringLiteral("a b;touch hacked"));
        // The file name holds a blank and a semicolon. A shell would split it there and run a
        // second command; passed as one argument it is simply a name.
        QVERIFY(starter.start(QStringLiteral("touch"), { marker }));
        // start() does not wait for the program to finish, so the file is polled for instead of
        // being expected at once.
        QTRY_VERIFY(QFile::exists(marker));
        QVERIFY(!QFile::exists(QStringLiteral("hacked")));
    }

    void clipboardText()
    {
        QtClipboard clipboard;
        clipboard.setText(QStringLiteral("Grüße aus der Zwischenablage"));
        QCOMPARE(clipboard.text(), QStringLiteral("Grüße aus der Zwischenablage"));
    }

    // An upper-case twin is added to a pattern with letters. "*" has none and stays as it is, and
    // a filter that already lists both spellings does not get them twice.
    void fileFiltersIgnoreCase()
    {
        QCOMPARE(QtFileDialogs::caseFreeFilters(
                     { QStringLiteral("Textdateien (*.txt)"), QStringLiteral("Alle Dateien (*)") }),
            (QStringList { QStringLiteral("Textdateien (*.txt *.TXT)"), QStringLiteral("Alle Dateien (*)") }));
        QCOMPARE(QtFileDialogs::caseFreeFilters({ QStringLiteral("Noten (*.mus *.MUS)") }),
            QStringList { QStringLiteral("Noten (*.mus *.MUS)") });
    }

    void fontDialogChoice()
    {
        FontChoice start;
        start.family = QStringLiteral("Liberation Mono");
        start.pixelHeight = 30;
        start.weight = 700;
        start.colour = QColor(0, 0, 128);
        // The choice is first read back unchanged, then edited through the controls, so both
        // directions between the values and the controls are covered.
        FontColourDialog dialog(start, FontColourDialog::Effects::colour);
        QCOMPARE(dialog.choice().pixelHeight, 30);
        QCOMPARE(dialog.choice().weight, 700);
        QCOMPARE(dialog.colourBox()->currentText(), QStringLiteral("Marineblau"));
        dialog.styleBox()->setCurrentIndex(1); // italic, not bold
        dialog.heightBox()->setValue(24);
        dialog.colourBox()->setCurrentIndex(7);
        const FontChoice chosen = dialog.choice();
        QCOMPARE(chosen.pixelHeight, 24);
        QVERIFY(chosen.italic);
        // The style replaces the weight as a whole: picking italic without bold takes the initial
        // 700 down to 400.
        QCOMPARE(chosen.weight, 400);
        QCOMPARE(chosen.colour, QColor(255, 0, 0));

        FontChoice plain;
        plain.family = QStringLiteral("Liberation Sans");
        plain.pixelHeight = 10;
        plain.weight = 0;
        FontColourDialog keys(plain, FontColourDialog::Effects::none);
        // Without the colour effect the box is not created at all, so callers must allow for null.
        QVERIFY(!keys.colourBox());
        // Turning 0 into the regular weight of 400 would change a setting the user never touched.
        QCOMPARE(keys.choice().weight, 0); // the font's default stays as it was
    }
};

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
