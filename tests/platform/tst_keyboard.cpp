/*
 * Tests the modal message box against stray key presses, and the Shift state that can be set from
 * a key event. The box test drives a blocking dialog by timers, the other calls the functions
 * directly.
 */
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // A box popping up mid-typing ignores the keys of its first half second, then answers as usual;
    // its text is shown as it is, never as markup.
    void interruptingBoxIgnoresEarlyKeys()
    {
        platform::QtDialogs dialogs;
        bool sawEarlyKeyIgnored = false;
        auto pressReturn = [] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Return);
        };
        // The timers are started first because messageBox blocks until answered, and its event
        // loop fires them. Return at 50 ms falls into the ignored half second, the look at 300 ms
        // must still find the box open, and Return at 800 ms answers it.
        QTimer::singleShot(50, pressReturn);
        QTimer::singleShot(300, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            sawEarlyKeyIgnored = box && box->isVisible();
            if (box) {
                auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                QVERIFY(label && label->textFormat() == Qt::PlainText);
            }
        });
        QTimer::singleShot(800, pressReturn);
        const int answer = dialogs.messageBox(nullptr, QStringLiteral("<b>Weiter üben ?</b>"), QStringLiteral("T"),
            platform::mb::YesNo | platform::mb::IconQuestion);
        QVERIFY(sawEarlyKeyIgnored);
        QCOMPARE(answer, platform::answer::Yes);
    }

    void shiftOfTheKeyEventWinsOverTheLiveState()
    {
        platform::setEventShift(true);
        QVERIFY(platform::shiftDown());
        platform::setEventShift(false);
        QVERIFY(!platform::shiftDown());
        // Clears the value so that it does not outlive this test.
        platform::setEventShift(std::nullopt);
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
