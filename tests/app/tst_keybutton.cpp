#include "trainer/app/KeyButton.h"

#include <QImage>
#include <QTest>

// The on-screen key draws itself: its caption, a raised face, and a pressed state that is seen
// from the corner of the eye.
class KeyButtonTest : public QObject {
    Q_OBJECT
private slots:
    void pressedKeyIsClearlyBlueAndUpKeyIsNot()
    {
        KeyButton key(QStringLiteral("F"), nullptr);
        key.resize(100, 100);
        const QImage up = key.grab().toImage();
        key.setDown(true);
        const QImage down = key.grab().toImage();
        const QColor upFace = up.pixelColor(20, 70);
        const QColor downFace = down.pixelColor(20, 70);
        QVERIFY(upFace.blue() - upFace.red() < 10);
        QVERIFY(downFace.blue() - downFace.red() > 40);
        // Every pixel is the key's own: nothing of what lies below shows through.
        QVERIFY(key.testAttribute(Qt::WA_OpaquePaintEvent));
    }

    void captionIsDrawnWithItsMnemonicMarkResolved()
    {
        KeyButton plain(QString(), nullptr);
        KeyButton amp(QStringLiteral("&&"), nullptr);
        plain.resize(60, 60);
        amp.resize(60, 60);
        QVERIFY(plain.grab().toImage() != amp.grab().toImage());
    }

    // The faces are kept as pictures: whatever the key shows must still follow its caption,
    // its state, its font and its colours, and keys alike look alike.
    void faceFollowsEverythingItIsDrawnFrom()
    {
        KeyButton key(QStringLiteral("F"), nullptr);
        key.resize(80, 60);
        const QImage up = key.grab().toImage();
        key.setDown(true);
        const QImage down = key.grab().toImage();
        key.setDown(false);
        QCOMPARE(key.grab().toImage(), up);
        QVERIFY(down != up);

        key.setText(QStringLiteral("J"));
        QVERIFY(key.grab().toImage() != up);
        key.setText(QStringLiteral("F"));
        QCOMPARE(key.grab().toImage(), up);

        QFont bigger = key.font();
        bigger.setPixelSize(30);
        key.setFont(bigger);
        QVERIFY(key.grab().toImage() != up);
        key.setFont(QFont());

        QPalette red = key.palette();
        red.setColor(QPalette::Button, Qt::red);
        key.setPalette(red);
        QVERIFY(key.grab().toImage() != up);
        key.setPalette(QPalette());

        key.setEnabled(false);
        QVERIFY(key.grab().toImage() != up);
        key.setEnabled(true);
        key.resize(90, 60);
        QCOMPARE(key.grab().toImage().size(), QSize(90, 60));

        KeyButton twin(QStringLiteral("F"), nullptr);
        twin.resize(80, 60);
        QCOMPARE(twin.grab().toImage(), up);
    }
};

QTEST_MAIN(KeyButtonTest)
#include "tst_keybutton.moc"
