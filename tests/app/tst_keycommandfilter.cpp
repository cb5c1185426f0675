#include "platform/Keyboard.h"
#include "tests/support/ScriptedServices.h"
#include "trainer/app/KeyCommandFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// A main window with one button, its keys turned into commands by the filter.
struct Rig {
    Rig()
    {
        button = new QPushButton(QStringLiteral("Beenden"), &window);
        button->setGeometry(0, 0, 80, 30);
        QObject::connect(button, &QPushButton::clicked, [this] { log.push_back(QStringLiteral("click")); });
        filter = new KeyCommandFilter(window, [this](int id) { log.push_back(QString::number(id)); });
        qApp->installEventFilter(filter);
        window.show();
    }
    ~Rig() { qApp->removeEventFilter(filter); }

    void postKey(Qt::Key key, const QString& text, quint64 stamp)
    {
        auto* press = new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text);
        press->setTimestamp(stamp);
        QCoreApplication::postEvent(&window, press);
    }
    void postClick()
    {
        const QPointF at(10, 10);
        for (auto type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease })
            QCoreApplication::postEvent(button,
                new QMouseEvent(type, at, button->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    }

    platform::ScriptedServices services;
    QWidget window;
    QPushButton* button = nullptr;
    KeyCommandFilter* filter = nullptr;
    QStringList log;
};

} // namespace

class KeyCommandFilterTest : public QObject {
    Q_OBJECT
private slots:
    // Keys typed while an exercise is prepared are dropped as they arrive, by their time stamp;
    // a click and a timer waiting meanwhile are not run during the discard but afterwards, and
    // keys typed after it count.
    void typedAheadKeysAreDroppedAndNothingElseRunsEarly()
    {
        Rig rig;
        // The desktop's clock stands at 5000 ms when the platform clock is where it is now.
        platform::noteInputTime(5000);
        rig.services.clock.advance(100);
        rig.postKey(Qt::Key_A, QStringLiteral("a"), 5050);
        rig.postClick();
        QTimer::singleShot(0, [&rig] { rig.log.push_back(QStringLiteral("timer")); });
        rig.postKey(Qt::Key_S, QStringLiteral("s"), 5150); // the very moment of the discard
        rig.services.clock.advance(50);

        platform::discardKeyDowns();
        QVERIFY(rig.log.isEmpty());

        rig.postKey(Qt::Key_D, QStringLiteral("d"), 5151);
        rig.postKey(Qt::Key_F, QStringLiteral("f"), 0); // no time stamp: never judged typed ahead
        QTRY_COMPARE(rig.log.size(), 4);
        QVERIFY(rig.log.contains(QStringLiteral("click")));
        QVERIFY(rig.log.contains(QStringLiteral("timer")));
        QCOMPARE(rig.log.filter(QRegularExpression(QStringLiteral("^\\d+$"))), (QStringList { "100", "102" }));

        // The discard is over once a later key came: an early stamp seen later counts again.
        rig.postKey(Qt::Key_G, QStringLiteral("g"), 5100);
        QTRY_COMPARE(rig.log.size(), 5);
        QCOMPARE(rig.log.last(), QStringLiteral("103"));
    }

    // The desktop's clock is read from the events with the least delay: an event handed over
    // late does not move the discard moment back.
    void theLeastDelayedEventSetsTheDesktopClock()
    {
        Rig rig;
        platform::noteInputTime(9000);
        rig.services.clock.advance(400);
        platform::noteInputTime(9100); // stamped 9100, seen when the desktop's clock was at 9400
        platform::discardKeyDowns(); // the desktop's clock stands at 9400
        rig.postKey(Qt::Key_A, QStringLiteral("a"), 9390);
        rig.postKey(Qt::Key_S, QStringLiteral("s"), 9410);
        QTRY_COMPARE(rig.log, QStringList { "115" });
    }
};

QTEST_MAIN(KeyCommandFilterTest)
#include "tst_keycommandfilter.moc"
