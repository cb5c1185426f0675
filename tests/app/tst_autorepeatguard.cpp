#include "trainer/app/AutoRepeatGuard.h"

#include <QTest>
#include <vector>

// A held key's repeats arrive as release/press pairs with one timestamp; only real releases may
// reach the instruments and the idle-click latch.
class AutoRepeatGuardTest : public QObject {
    Q_OBJECT
private slots:
    void pairsAndReleases_data()
    {
        QTest::addColumn<int>("pressKey");
        QTest::addColumn<quint64>("pressTime");
        QTest::addColumn<bool>("repeat");
        QTest::newRow("same key, same time: a repeat") << 9 << quint64(5000) << true;
        QTest::newRow("same key, later: pressed again") << 9 << quint64(5001) << false;
        QTest::newRow("other key, same time") << 97 << quint64(5000) << false;
        QTest::newRow("no server time") << 9 << quint64(0) << false;
    }
    void pairsAndReleases()
    {
        QFETCH(int, pressKey);
        QFETCH(quint64, pressTime);
        QFETCH(bool, repeat);
        std::vector<int> released;
        AutoRepeatGuard guard([&](int identity, int command) { released.push_back(identity * 1000 + command); });
        guard.released(9, 9, 5000);
        QVERIFY(released.empty());
        QCOMPARE(guard.pressIsRepeat(pressKey, pressTime), repeat);
        // A real release is reported before the press that follows it.
        QCOMPARE(released, repeat ? std::vector<int> {} : std::vector<int> { 9009 });
        QTest::qWait(60);
        QCOMPARE(released.size(), size_t(repeat ? 0 : 1));
    }

    void aReleaseWithoutPressGoesAfterAMoment()
    {
        std::vector<int> released;
        AutoRepeatGuard guard([&](int identity, int command) { released.push_back(identity + command); }, 20);
        guard.released(9, 9, 7000);
        QVERIFY(released.empty());
        QTRY_COMPARE(released, std::vector<int> { 18 });
        guard.released(50, 0, 0);
        QCOMPARE(released.back(), 50); // without a server time nothing can pair it
    }
};

QTEST_MAIN(AutoRepeatGuardTest)
#include "tst_autorepeatguard.moc"
