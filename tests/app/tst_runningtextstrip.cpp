#include "trainer/app/RunningTextStrip.h"

#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

QFont runningFont(const QString& family, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(30);
    f.setWeight(QFont::Bold);
    f.setItalic(italic);
    return f;
}

const QColor grey(192, 192, 192);

} // namespace

class RunningTextStripTest : public QObject {
    Q_OBJECT
private slots:
    void widthAgreesWithShaping_data();
    void widthAgreesWithShaping();
    void shorterTextLeavesNoTrace();
    void typedCharactersRepaintOnlyTheLeftEnd_data();
    void typedCharactersRepaintOnlyTheLeftEnd();
};

void RunningTextStripTest::widthAgreesWithShaping_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("text");
    const QString line = QStringLiteral("\u00BB jjj fff jjj fjf jfj ddd kkk dkd kdk");
    QTest::newRow("fixed pitch, lesson line") << "Courier New" << false << line;
    QTest::newRow("fixed pitch, cursor only") << "Courier New" << false << QStringLiteral("\u00BB");
    QTest::newRow("fixed pitch, empty") << "Courier New" << false << QString();
    QTest::newRow("fixed pitch, umlauts and signs")
        << "Courier New" << false << QStringLiteral("\u00BB\u00C4rger \u00FCber \u00DF & \u00A7 12,50 \u00B0C \u00BD");
    QTest::newRow("fixed pitch italic, long") << "DejaVu Sans Mono" << true << line.repeated(3);
    // Outside the table or shaped differently: measured whole, the result must not change.
    QTest::newRow("fixed pitch, euro and quotes") << "Courier New" << false << QStringLiteral("\u201EPreis\u201C 5 \u20AC");
    QTest::newRow("fixed pitch, soft hyphen and tab")
        << "Courier New" << false << QStringLiteral("Schiff\u00ADfahrt\tEnde");
    QTest::newRow("proportional, kerned pairs") << "DejaVu Sans" << false << QStringLiteral("\u00BBAVATAR Tor Wasser");
}

// The width decides how full the strip counts and when a run is lost: it must be the width the
// text is drawn with, to the pixel, however it is worked out.
void RunningTextStripTest::widthAgreesWithShaping()
{
    QFETCH(QString, family);
    QFETCH(bool, italic);
    QFETCH(QString, text);
    RunningTextStrip strip(nullptr);
    const QFont font = runningFont(family, italic);
    const int expected = QFontMetrics(font).horizontalAdvance(text);
    QCOMPARE(strip.textWidth(text, font), expected);
    // Asked again, from the filled table.
    QCOMPARE(strip.textWidth(text, font), expected);
    // Prefixes differ in length and rounding.
    for (qsizetype n = 1; n < text.size(); n += 7)
        QCOMPARE(strip.textWidth(text.left(n), font), QFontMetrics(font).horizontalAdvance(text.left(n)));
}

// A typed character makes the text shorter at its left end: the columns it left must show the
// background again on screen, not only in a fresh rendering of the widget.
void RunningTextStripTest::shorterTextLeavesNoTrace()
{
    QWidget window;
    window.resize(700, 120);
    auto* strip = new RunningTextStrip(&window);
    strip->setGeometry(10, 10, 680, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QFont font = runningFont(QStringLiteral("Courier New"));
    const auto onScreen = [&] {
        QCoreApplication::processEvents();
        return window.screen()->grabWindow(window.winId()).toImage().copy(strip->geometry());
    };
    const QString longText = QStringLiteral("\u00BB jjj fff jjj fjf jfj ddd");
    (void)strip->textWidth(longText, font);
    strip->paintText(longText, font, Qt::black, grey);
    const QImage before = onScreen();
    const int longWidth = QFontMetrics(font).horizontalAdvance(longText);
    const int textLeft = before.width() - 1 - longWidth;
    const auto darkColumns = [](const QImage& img, int from, int to) {
        int n = 0;
        for (int x = from; x < to; ++x)
            for (int y = 2; y < img.height() - 2; ++y)
                if (qGray(img.pixel(x, y)) < 100) {
                    ++n;
                    break;
                }
        return n;
    };
    QVERIFY(darkColumns(before, textLeft, textLeft + longWidth / 2) > 0);

    for (const QString& shorter : { QStringLiteral("\u00BB ddd"), QStringLiteral("\u00BB") }) {
        (void)strip->textWidth(shorter, font);
        strip->paintText(shorter, font, Qt::black, grey);
        const QImage after = onScreen();
        const int left = after.width() - 1 - QFontMetrics(font).horizontalAdvance(shorter) - 4;
        QCOMPARE(darkColumns(after, 2, left), 0);
        // The frame and the outline of the inside stay black, the background grey.
        QCOMPARE(after.pixelColor(0, 50), QColor(Qt::black));
        QCOMPARE(after.pixelColor(1, 50), QColor(Qt::black));
        QCOMPARE(after.pixelColor(2, 50), grey);
        QCOMPARE(after.pixelColor(300, 0), QColor(Qt::black));
        QCOMPARE(after.pixelColor(300, 99), QColor(Qt::black));
        QCOMPARE(after.pixelColor(679, 2), QColor(Qt::black));
    }
}

void RunningTextStripTest::typedCharactersRepaintOnlyTheLeftEnd_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("narrow"); // whether the repaint may stay at the left end
    QTest::newRow("fixed pitch") << "Courier New" << false << true;
    QTest::newRow("fixed pitch italic") << "Courier New" << true << true;
    // Advances of fractional pixels: the glyphs may move by a column, so the whole text repaints.
    QTest::newRow("fixed pitch, fractional advances") << "DejaVu Sans Mono" << true << false;
    QTest::newRow("proportional") << "DejaVu Sans" << false << false;
}

// A keystroke takes the first character after the cursor mark away; the strip then repaints
// only around the left end, and the screen shows exactly what a fresh rendering would.
void RunningTextStripTest::typedCharactersRepaintOnlyTheLeftEnd()
{
    QFETCH(QString, family);
    QFETCH(bool, italic);
    QFETCH(bool, narrow);
    QWidget window;
    window.resize(900, 120);
    auto* strip = new RunningTextStrip(&window);
    strip->setGeometry(10, 10, 880, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QFont font = runningFont(family, italic);
    QRegion painted;
    struct Spy : QObject {
        QRegion* region;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                *region += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } spy;
    spy.region = &painted;
    strip->installEventFilter(&spy);
    const auto show = [&](const QString& text) {
        (void)strip->textWidth(text, font);
        strip->paintText(text, font, Qt::black, grey);
        painted = QRegion();
        QCoreApplication::processEvents();
    };
    QString rest = QStringLiteral("jjj fff jjj fjf j\u00D6d ddd kkk");
    show(QStringLiteral("\u00BB") + rest);
    while (!rest.isEmpty()) {
        rest.remove(0, 1);
        const QString text = QStringLiteral("\u00BB") + rest;
        show(text);
        const QRect repainted = painted.boundingRect();
        const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage().copy(strip->geometry());
        QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32),
            strip->grab().toImage().convertToFormat(QImage::Format_RGB32));
        if (narrow) {
            // The cursor mark, the character it replaced and the glyphs' overhang at most.
            const int mark = QFontMetrics(font).horizontalAdvance(QStringLiteral("\u00BBW"));
            QVERIFY2(repainted.width() <= mark + QFontMetrics(font).height() + 8,
                qPrintable(QStringLiteral("%1 px repainted").arg(repainted.width())));
        }
    }
}

QTEST_MAIN(RunningTextStripTest)
#include "tst_runningtextstrip.moc"
