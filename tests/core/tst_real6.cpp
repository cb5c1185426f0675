/*
 * Pins down the six-byte Real6 number format: encode() against known bytes, decode() against
 * computed values, and both in sequence for rounding and range limits. Byte 0 is the exponent plus
 * 129, with 0 meaning the value 0. Bytes 1 to 5 hold 39 fraction bits, lowest byte first, and the
 * top bit of byte 5 is the sign. The leading 1 of the mantissa is not stored.
 */
#include "trainer/core/Real6.h"

#include <QTest>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(Real6::Bytes)

namespace {

// The text must give at least six bytes, because the loop reads that many by index.
Real6::Bytes bytesOf(const char* hex)
{
    const QByteArray raw = QByteArray::fromHex(hex);
    Real6::Bytes b{};
    for (int i = 0; i < Real6::size; ++i)
        b[i] = static_cast<uint8_t>(raw.at(i));
    return b;
}

// The separator makes a failed comparison readable byte by byte.
QByteArray hexOf(const Real6::Bytes& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), Real6::size).toHex(' ');
}

} // namespace

class Real6Test : public QObject {
    Q_OBJECT
private slots:
    // Values that the format holds exactly or to the nearest 40-bit mantissa.
    void encodeAndDecode_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<bool>("exact"); // decoding gives the value back unchanged
        QTest::newRow("zero is six zero bytes") << 0.0 << QByteArray("000000000000") << true;
        QTest::newRow("one") << 1.0 << QByteArray("810000000000") << true;
        // 5 is 1.25 * 2^2: the exponent byte is 2 + 129 = 0x83, and the fraction 0.25 * 128 = 0x20
        // fills the low seven bits of the last byte.
        QTest::newRow("five") << 5.0 << QByteArray("830000000020") << true;
        // The same bytes as for 5 with 0x80 added to the last one: 0x20 becomes 0xa0.
        QTest::newRow("minus five sets the sign bit") << -5.0 << QByteArray("8300000000a0") << true;
        QTest::newRow("3.75") << 3.75 << QByteArray("820000000070") << true;
        QTest::newRow("0.1") << 0.1 << QByteArray("7dcdcccccc4c") << false;
        QTest::newRow("1/3") << 1.0 / 3.0 << QByteArray("7fabaaaaaa2a") << false;
        QTest::newRow("10/3") << 10.0 / 3.0 << QByteArray("825555555555") << false;
        QTest::newRow("3.333") << 3.333 << QByteArray("82643bdf4f55") << false;
        QTest::newRow("1e-30") << 1e-30 << QByteArray("1d5ef75f4222") << false;
        QTest::newRow("1.7e38") << 1.7e38 << QByteArray("ff673c9ec97f") << false;
    }
    void encodeAndDecode()
    {
        QFETCH(double, value);
        QFETCH(QByteArray, hex);
        QFETCH(bool, exact);
        const Real6::Bytes b = Real6::encode(value);
        QCOMPARE(hexOf(b), QByteArray::fromHex(hex).toHex(' '));
        const double back = Real6::decode(b);
        // Rounding to the nearest of 39 fraction bits is off by at most half a unit, 2^-40
        // relative to the leading power of two and so at most that relative to the value.
        if (exact)
            QCOMPARE(back, value);
        else
            QVERIFY(std::fabs(back - value) <= std::fabs(value) * std::ldexp(1.0, -40));
        // What was decoded encodes to the same bytes.
        QCOMPARE(hexOf(Real6::encode(back)), hexOf(b));
    }

    void decodeIsExact()
    {
        // Largest fraction: 1 + (2^39 - 1) / 2^39, times 2^(130 - 129).
        QCOMPARE(Real6::decode(bytesOf("82ffffffff7f")), 2.0 * (2.0 - std::ldexp(1.0, -39)));
        QCOMPARE(Real6::decode(bytesOf("ffffffffff7f")), Real6::largest());
        QCOMPARE(Real6::decode(bytesOf("010000000000")), Real6::smallest());
        // 0x8f is the sign bit plus 15, and 15 of 128 parts is the fraction 15 * 2^-7.
        QCOMPARE(Real6::decode(bytesOf("01000000008f")), -Real6::smallest() * (1 + std::ldexp(15.0, -7)));
        // Any fraction with exponent byte 0 is still the value 0.
        QCOMPARE(Real6::decode(bytesOf("00ffffffffff")), 0.0);
    }

    void tiesGoToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        const double ulp = std::ldexp(1.0, -39); // one unit in the last place at 1.0
        QTest::newRow("half an ulp above 1 stays at the even 1") << 1.0 + ulp / 2 << 1.0;
        QTest::newRow("one and a half ulp rounds up to the even 2 ulp") << 1.0 + 1.5 * ulp << 1.0 + 2 * ulp;
        QTest::newRow("just above the tie rounds up") << 1.0 + ulp / 2 + ulp / 16 << 1.0 + ulp;
        // 2 - 2^-40 lies midway between the all-ones fraction, which is odd, and 2.0. Going to
        // even clears the fraction and raises the exponent byte from 0x81 to 0x82.
        QTest::newRow("rounding up carries into the exponent") << 2.0 - ulp / 2 << 2.0;
        QTest::newRow("negative tie") << -(1.0 + ulp / 2) << -1.0;
    }
    void tiesGoToEven()
    {
        QFETCH(double, value);
        QFETCH(double, stored);
        QCOMPARE(Real6::decode(Real6::encode(value)), stored);
    }

    void outsideTheRange_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        QTest::newRow("1e39 clamps to the largest") << 1e39 << Real6::largest();
        QTest::newRow("-1e300 clamps to minus the largest") << -1e300 << -Real6::largest();
        QTest::newRow("infinity clamps") << std::numeric_limits<double>::infinity() << Real6::largest();
        // At the largest value one unit is 2^(126 - 39) = 2^87, so 2^86 is exactly half. The tie
        // would round up to 2^127, whose exponent byte would be 256.
        QTest::newRow("rounding past the largest clamps") << Real6::largest() + std::ldexp(1.0, 86) << Real6::largest();
        QTest::newRow("tiny underflow is 0") << 1e-45 << 0.0;
        QTest::newRow("half the smallest is 0") << Real6::smallest() / 2 << 0.0;
        // There are no smaller steps below the smallest value, so 0.75 of it can only become 0 or
        // the smallest itself.
        QTest::newRow("just over half the smallest rounds up") << Real6::smallest() * 0.75 << Real6::smallest();
        QTest::newRow("negative zero is plain 0") << -0.0 << 0.0;
        QTest::newRow("NaN is 0") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    }
    void outsideTheRange()
    {
        QFETCH(double, value);
        QFETCH(double, stored);
        const Real6::Bytes b = Real6::encode(value);
        QCOMPARE(Real6::decode(b), stored);
        // Comparing doubles cannot tell -0.0 from 0.0, and decode() ignores the fraction when byte
        // 0 is 0. Only the bytes prove that a stored zero is six zero bytes.
        if (stored == 0.0)
            QCOMPARE(hexOf(b), hexOf(Real6::Bytes{}));
    }
};

QTEST_MAIN(Real6Test)
#include "tst_real6.moc"
