/*
 * Checks the dialog for fonts, backgrounds and text colour, which edits a copy of the settings and
 * hands it over on OK. The fixture opens it through its command and runs a handler while it is
 * open; the handler presses the numbered controls and reads the copy and previews. Afterwards the
 * tests compare the real settings and count the calls that apply the new look: one for OK, none
 * for Cancel. Colours are stored with red in the lowest byte, and a running text colour of 1
 * stands for the traffic lights.
 */
#include "tests/support/EngineRig.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/lessons/AppearancePreview.h"
#include "trainer/lessons/ColourList.h"
#include "trainer/lessons/FontColourDialog.h"
#include "trainer/lessons/FontColourFeature.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Fixture {
    EngineRig rig;
    CommandRouter router;
    FeatureContext context { rig.state, rig.engine, rig.host };
    FontColourFeature feature { context };
    // Counts how often the feature asked for the new look to be applied. It keeps counting over
    // several dialogs of one fixture.
    int applied = 0;

    Fixture()
    {
        // The lambda holds the address of this fixture, so a fixture must not be copied or moved
        // once built.
        feature.applyAppearance = [this] { ++applied; };
        feature.registerCommands(router);
    }
    // The handler is queued before the command because the dialog runs inside dispatch. When open
    // returns, the dialog is finished and the settings can be checked.
    void open(std::function<void(FontColourDialog&)> work)
    {
        rig.services.dialogs.dialogHandlers.push_back([work](QDialog& d) { work(static_cast<FontColourDialog&>(d)); });
        router.dispatch(idOf(CommandId::fontColour));
    }
};

ColourList* list(FontColourDialog& d, int id)
{
    return qobject_cast<ColourList*>(d.control(id));
}
QCheckBox* trafficLightBox(FontColourDialog& d)
{
    return qobject_cast<QCheckBox*>(d.control(105));
}
void press(FontColourDialog& d, int id)
{
    qobject_cast<QPushButton*>(d.control(id))->click();
}

// The "Schrift" values of the settings, as text so a mismatch names the field.
QStringList appearance(const Settings& s)
{
    // Numbers appear in decimal, so the colour 0x00FFFF reads 65535 in a failure. A setting added
    // to the dialog has to be added here too, or the tests for defaults and for saving won't
    // notice it.
    return { QString::fromLatin1(s.runningFontName), QString::number(s.runningFontSize),
        QString::number(s.runningFontWeight), QString::number(s.runningFontItalic),
        QString::fromLatin1(s.keyboardFontName), QString::number(s.keyboardFontSize),
        QString::number(s.keyboardFontWeight), QString::number(s.runningTextBackground),
        QString::number(s.keyboardBackground), QString::number(s.runningTextColour) };
}

Settings customAppearance()
{
    // The running font, the strip background and the pattern differ from the defaults Courier New,
    // 0xC0C0C0 and 1, so a reset that leaves them alone is noticed.
    Settings s;
    s.runningFontName = "Liberation Serif";
    s.runningFontSize = 24;
    s.runningFontWeight = 400;
    s.runningFontItalic = 1;
    s.keyboardFontName = "Liberation Sans";
    s.keyboardFontSize = 14;
    s.keyboardFontWeight = 700;
    // Red is the lowest byte: 0x00FFFF has red and green full and blue 0. By the same order
    // 0x800000 is a half blue.
    s.runningTextBackground = 0x00FFFF; // yellow
    s.keyboardBackground = 3;
    s.runningTextColour = 0x800000; // navy
    return s;
}

QImage previewImage(FontColourDialog& d)
{
    auto* preview = static_cast<AppearancePreview*>(d.control(100));
    // The dialog is not shown here, so the preview gets a definite size before it is drawn. grab()
    // paints it without a visible window.
    preview->resize(preview->minimumSize());
    return preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class FontColourTest : public QObject {
    Q_OBJECT
private slots:
    void listsOfferTheColoursAndSelectTheCurrentValues()
    {
        // The order counts, as the lists are compared element by element. Read with red lowest,
        // the second entry 0xFF0000 is blue and 0x0000FF is red.
        const QList<int32_t> expected { 0x000000, 0xFF0000, 0x800000, 0x00FF00, 0x008000, 0xFFFF00, 0x808000, 0x0000FF,
            0x000080, 0xFF00FF, 0x800080, 0x00FFFF, 0x008080, 0xFFFFFF, 0x808080, 0xC0C0C0 };
        QCOMPARE(ColourList::colourChoices(), expected);

        Fixture fx;
        fx.rig.state.settings = customAppearance();
        fx.open([&](FontColourDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("SCHRIFT_FARBE"));
            QCOMPARE(d.windowTitle(), QStringLiteral("Schrift & Farbe"));
            QCOMPARE(list(d, 103)->count(), 16);
            // Three patterns stand before the same 16 colours. They carry the values 1 to 3, and
            // the first colour, black with value 0, follows at index 3.
            QCOMPARE(list(d, 104)->count(), 19);
            QCOMPARE(list(d, 104)->itemData(0).toInt(), 1);
            QCOMPARE(list(d, 104)->itemData(2).toInt(), 3);
            QCOMPARE(list(d, 104)->itemData(3).toInt(), 0);
            QCOMPARE(list(d, 103)->selectedValue(), std::optional<int32_t>(0x00FFFF));
            QCOMPARE(list(d, 104)->selectedValue(), std::optional<int32_t>(3));
            // The stored text colour is navy and not 1, so the box starts without a tick.
            QVERIFY(!trafficLightBox(d)->isChecked());
            QCOMPARE(d.runningPreviewFont().italic(), true);
            QCOMPARE(d.keyboardPreviewFont().pixelSize(), 14);
            for (int id : { 101, 102, 100, 106, 107, 108, 109, 105, 1, 200, 2 })
                QVERIFY2(d.control(id), qPrintable(QString::number(id)));
            // A colour of an edited settings file that no entry has selects nothing.
            list(d, 103)->selectValue(0x123456);
            QCOMPARE(list(d, 103)->selectedValue(), std::nullopt);
        });
    }

    void previewShowsPatternBackgroundAndTrafficLightGreen()
    {
        Fixture fx;
        fx.rig.state.settings.runningTextColour = 1;
        fx.open([&](FontColourDialog& d) {
            QVERIFY(trafficLightBox(d)->isChecked());
            auto* shown = list(d, 104);
            // Looks the entry up by its value, not its position: value 2 sits at index 1.
            // Selecting it changes the dialog's copy at once.
            shown->setCurrentIndex(shown->findData(2));
            QCOMPARE(d.copy().keyboardBackground, 2);
            const QImage image = previewImage(d);
            const QRect strip = static_cast<AppearancePreview*>(d.control(100))->textRect();
            // Between the text strip and the keys the window background shows: the second pattern,
            // laid from the preview's corner.
            const QImage pattern = backgroundPattern(2);
            const int top = strip.bottom() + 1;
            // Eight rows and sixteen columns cover the 8 by 8 pattern twice. The remainder ties it
            // to the preview's corner: column 23 must show pattern column 7. A pattern laid from
            // the text strip would be shifted.
            for (int y = top; y < top + 8; ++y)
                for (int x = 8; x < 24; ++x)
                    QCOMPARE(image.pixel(x, y), pattern.pixel(x % 8, y % 8));
            // 192 is 0xC0, the default strip background. One pixel in from the corner avoids the
            // edge of the strip.
            QCOMPARE(QColor(image.pixel(strip.left() + 1, strip.top() + 1)), QColor(192, 192, 192));
            // One pixel of pure green is enough. Smoothed letter edges mix with the background, so
            // an exact match comes only from a fully covered pixel.
            bool green = false;
            for (int y = strip.top(); y <= strip.bottom() && !green; ++y)
                for (int x = strip.left(); x <= strip.right() && !green; ++x)
                    green = QColor(image.pixel(x, y)) == QColor(0, 255, 0);
            QVERIFY(green);
            d.reject();
        });
        // The copy held pattern 2, but after reject the settings keep their default 1.
        QCOMPARE(fx.rig.state.settings.keyboardBackground, 1);
        QCOMPARE(fx.applied, 0);
    }

    void runningTextColourAfterOk_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QColor>("chosen"); // invalid: the font dialog is not used
        QTest::addColumn<int>("after");
        // QColor(255, 0, 0) is red, which is stored as 0x0000FF.
        QTest::newRow("chosen colour") << 0 << false << QColor(255, 0, 0) << 0x0000FF;
        // This red would be stored as 0x000001, the very value that means traffic lights, so it is
        // turned into 0.
        QTest::newRow("chosen red 1 is black, not traffic lights") << 0 << false << QColor(1, 0, 0) << 0;
        QTest::newRow("ticked box wins over a chosen colour") << 1 << true << QColor(0, 0, 255) << 1;
        QTest::newRow("ticking switches traffic lights on") << 0x808080 << true << QColor() << 1;
        // With the box cleared and no colour chosen, 1 can't stay, and no earlier colour is known.
        // White takes its place.
        QTest::newRow("unticking traffic lights gives white") << 1 << false << QColor() << 0xFFFFFF;
        QTest::newRow("unticked colour stays") << 0x808080 << false << QColor() << 0x808080;
    }
    void runningTextColourAfterOk()
    {
        QFETCH(int, before);
        QFETCH(bool, ticked);
        QFETCH(QColor, chosen);
        QFETCH(int, after);
        Fixture fx;
        fx.rig.state.settings.runningTextColour = before;
        if (chosen.isValid()) {
            platform::FontChoice choice { "Liberation Mono", 20, 700, false, chosen };
            // The answer the scripted font dialog gives when button 101 is pressed below.
            fx.rig.services.fileDialogs.nextFont = choice;
        }
        fx.open([&](FontColourDialog& d) {
            if (chosen.isValid())
                press(d, 101);
            // Set after the font choice, so the tick of the row is what OK finds.
            trafficLightBox(d)->setChecked(ticked);
            press(d, 1);
        });
        QCOMPARE(fx.rig.state.settings.runningTextColour, after);
        // OK applies the look once even where the colour stays as it was.
        QCOMPARE(fx.applied, 1);
    }

    void fontButtonsStartFromTheCopyAndKeepLongNamesAndPositiveHeights()
    {
        Fixture fx;
        fx.rig.state.settings.runningFontSize = -40; // a cell height from an old settings file
        const QString longName = QStringLiteral("Ein Schriftname mit weit mehr als neununddreißig Zeichen");
        fx.rig.services.fileDialogs.nextFont = platform::FontChoice { longName, 33, 400, true, QColor(0, 128, 0) };
        fx.open([&](FontColourDialog& d) {
            // How many pixels the old cell height of -40 gives depends on the font, so the test
            // takes the preview's height and demands only that it is positive and also reaches the
            // font dialog.
            const int shownHeight = d.runningPreviewFont().pixelSize();
            press(d, 101);
            // Replaces the first answer for the second button. The colour is invalid because the
            // keyboard font is asked for without effects, so the running text colour must stay the
            // green chosen before.
            fx.rig.services.fileDialogs.nextFont = platform::FontChoice { QStringLiteral("Liberation Sans"), 18, 700, false, QColor() };
            press(d, 102);
            const auto& requests = fx.rig.services.fileDialogs.fontRequests;
            QCOMPARE(requests.size(), size_t(2));
            QCOMPARE(requests[0].start.family, QStringLiteral("Courier New"));
            QCOMPARE(requests[0].start.pixelHeight, shownHeight);
            QVERIFY(shownHeight > 0);
            QCOMPARE(requests[0].start.weight, 700);
            QCOMPARE(requests[0].start.colour, QColor(0, 0, 0));
            QVERIFY(requests[0].withEffects);
            QCOMPARE(requests[1].start.family, QStringLiteral("System"));
            QCOMPARE(requests[1].start.pixelHeight, 10);
            QVERIFY(!requests[1].withEffects);
            QCOMPARE(d.keyboardPreviewFont().pixelSize(), 18);
            press(d, 1);
        });
        QCOMPARE(fx.applied, 1);
        const Settings& s = fx.rig.state.settings;
        // The name is longer than 39 characters and has an ß, so neither its length nor its
        // Latin-1 byte may get lost.
        QCOMPARE(QString::fromLatin1(s.runningFontName), longName);
        QCOMPARE(s.runningFontSize, int16_t(33));
        QCOMPARE(s.runningFontItalic, uint8_t(1));
        QCOMPARE(s.runningTextColour, 0x008000);
        QCOMPARE(s.keyboardFontSize, int16_t(18));
        QCOMPARE(s.keyboardFontWeight, int16_t(700));

        // Saved and read back, the long name and the height are the same.
        QTemporaryDir dir;
        // Reading the file into fresh settings shows that the values come from the file and not
        // from memory.
        const QString ini = dir.filePath("FINGRAFO.INI");
        QVERIFY(saveSettings(s, 1, ini));
        Settings loaded;
        loadSettings(loaded, ini);
        QCOMPARE(appearance(loaded), appearance(s));
    }

    void defaultsTakeEffectOnlyWithOk()
    {
        Fixture fx;
        fx.rig.state.settings = customAppearance();
        fx.open([&](FontColourDialog& d) {
            press(d, 200);
            QCOMPARE(list(d, 103)->selectedValue(), std::optional<int32_t>(0xC0C0C0));
            QCOMPARE(list(d, 104)->selectedValue(), std::optional<int32_t>(1));
            // The copy already holds the defaults here, while the settings change only with OK.
            QCOMPARE(appearance(d.copy()), appearance(Settings()));
            press(d, 2);
        });
        QCOMPARE(appearance(fx.rig.state.settings), appearance(customAppearance()));
        QCOMPARE(fx.applied, 0);

        // The settings are still the custom ones after Cancel, so the second dialog really has
        // something to reset.
        fx.open([&](FontColourDialog& d) {
            press(d, 200);
            press(d, 1);
        });
        QCOMPARE(appearance(fx.rig.state.settings), appearance(Settings()));
        // One call in total over both dialogs, so the cancelled one added none.
        QCOMPARE(fx.applied, 1);
    }

    void exerciseWaitsWhileTheDialogIsOpen()
    {
        Fixture fx;
        fx.rig.addLesson(1, "fff jjj", "ddd kkk");
        fx.rig.engine.startExercise();
        QVERIFY(fx.rig.state.exerciseRunning);
        // Runs while the dialog is open, when the running text timer must stand still. After open
        // returns it must run again.
        fx.open([&](FontColourDialog&) { QVERIFY(!fx.rig.host.timerRunning(idOf(TimerId::runningText))); });
        QVERIFY(fx.rig.host.timerRunning(idOf(TimerId::runningText)));
        // The strip shows the running text in the new look, not a sample.
        QVERIFY(!fx.rig.host.stripText.contains(QStringLiteral("Test")));

        fx.rig.engine.endExercise();
        // Without an exercise the strip gets the sample text, even though the dialog changed
        // nothing.
        fx.open([](FontColourDialog&) { });
        QCOMPARE(fx.rig.host.stripText, QStringLiteral("»Test Test"));
    }
};

QTEST_MAIN(FontColourTest)
#include "tst_fontcolour.moc"
