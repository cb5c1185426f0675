// The LZ expander (libmspack plus our size check) on hand-made files, our compressor's round
// trip, and the names compressed files expand to.
#include "install/lz/FileKinds.h"
#include "install/lz/SzddExpander.h"
#include "tools/szdd/SzddCompressor.h"

#include <QRandomGenerator>
#include <QTest>

using Bytes = std::vector<std::uint8_t>;
// Needed for Bytes to travel through addColumn and QFETCH. The macro must stand at global scope,
// hence before the unnamed namespace.
Q_DECLARE_METATYPE(Bytes)

namespace {

// Builds the fourteen bytes before the data: eight of signature, the method, the missing character
// and the size, lowest byte first, so size 10 ends in 0A 00 00 00. The size is not checked against
// the data, which lets the damaged files announce a wrong one.
Bytes header(std::uint32_t size, char missing = 'X', std::uint8_t method = 'A')
{
    Bytes h { 'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, method, static_cast<std::uint8_t>(missing) };
    for (int shift = 0; shift < 32; shift += 8)
        h.push_back(static_cast<std::uint8_t>(size >> shift));
    return h;
}

// The operator + binds tighter than <<, so the rows can join header, literals and matches without
// parentheses.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes text(const char* s)
{
    return Bytes(s, s + std::strlen(s));
}

// A match item: window position and length as the format stores them.
Bytes match(int position, int length)
{
    // The low eight bits of the position fill the first byte; its top four bits share the second
    // with length - 3. Positions thus run from 0 to 4095 and lengths from 3 to 18. For match(4080,
    // 9), 4080 is 0xFF0, which gives 0xF0 and 0xF0 | 6 = 0xF6.
    return { static_cast<std::uint8_t>(position & 0xFF),
             static_cast<std::uint8_t>(((position >> 4) & 0xF0) | (length - 3)) };
}

} // namespace

class SzddTest : public QObject {
    Q_OBJECT
private slots:
    // A control byte covers up to eight items, read from its lowest bit: 1 is a literal, 0 a
    // match. So 0x07 announces three literals and then a match.
    void expandsHandMadeFiles_data()
    {
        QTest::addColumn<Bytes>("file");
        QTest::addColumn<Bytes>("expected");
        QTest::newRow("empty") << header(0) << Bytes {};
        QTest::newRow("one byte") << header(1) + Bytes { 0x01, 'a' } << text("a");
        // A literal, then a match on the byte just written that overlaps itself.
        QTest::newRow("repeat overlapping") << header(10) + Bytes { 0x01, 'a' } + match(4080, 9) << text("aaaaaaaaaa");
        // The window starts filled with spaces: a match at position 0 before any data.
        QTest::newRow("window start spaces") << header(5) + Bytes { 0x00 } + match(0, 5) << text("     ");
        // The first byte lands at 4096 - 16: a match there repeats what was written.
        QTest::newRow("first position") << header(6) + Bytes { 0x07, 'a', 'b', 'c' } + match(4080, 3) << text("abcabc");
        // Writing wraps from 4095 to 0: the seventeenth byte 'Q' sits at position 0; a match there
        // reads it and then the bytes it is writing itself.
        Bytes wrap = header(20);
        Bytes expected;
        // Sixteen literals, 'A' to 'P', fill positions 4080 to 4095. With the literal 'Q' and a
        // match of three that makes 16 + 1 + 3 = 20, the size in the header.
        for (int group = 0; group < 2; ++group) {
            wrap.push_back(0xFF);
            for (int i = 0; i < 8; ++i) {
                const auto c = static_cast<std::uint8_t>('A' + expected.size());
                wrap.push_back(c);
                expected.push_back(c);
            }
        }
        wrap = wrap + Bytes { 0x01, 'Q' } + match(0, 3);
        // One literal 'Q' and three copies: the match reads positions 0, 1 and 2 while it writes
        // 1, 2 and 3.
        expected = expected + text("QQQQ");
        QTest::newRow("wrap to position 0") << wrap << expected;
    }
    void expandsHandMadeFiles()
    {
        QFETCH(Bytes, file);
        QFETCH(Bytes, expected);
        Bytes out;
        QCOMPARE(lz::expandSzddToVector(file, out), lz::ExpandResult::ok);
        QCOMPARE(out, expected);
    }

    void refusesDamagedFiles_data()
    {
        QTest::addColumn<Bytes>("file");
        QTest::addColumn<int>("result");
        const int badFormat = int(lz::ExpandResult::badFormat);
        QTest::newRow("cut off data") << header(10) + Bytes { 0x01, 'a' } << badFormat;
        QTest::newRow("cut inside a match") << header(4) + Bytes { 0x01, 'a', 0xF0 } << badFormat;
        QTest::newRow("more data than announced") << header(1) + Bytes { 0x03, 'a', 'b' } << badFormat;
        QTest::newRow("header cut short") << Bytes { 'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, 'A' } << badFormat;
        QTest::newRow("unknown method") << header(1, 'X', 'B') + Bytes { 0x01, 'a' }
                                        << int(lz::ExpandResult::unknownMethod);
        // The single match yields 18 bytes against an announced 4294967295, so the size check has
        // to turn the file down.
        QTest::newRow("size near 4 GiB") << header(0xFFFFFFFFu) + Bytes { 0x00 } + match(0, 18) << badFormat;
    }
    void refusesDamagedFiles()
    {
        QFETCH(Bytes, file);
        QFETCH(int, result);
        Bytes out;
        QCOMPARE(int(lz::expandSzddToVector(file, out)), result);
    }

    // The file itself is valid, so only the sink's false can cause the failure, and it must be
    // told apart from a bad format.
    void sinkFailureIsAWriteError()
    {
        const Bytes file = header(1) + Bytes { 0x01, 'a' };
        QCOMPARE(lz::expandSzdd(file, [](std::span<const std::uint8_t>) { return false; }),
                 lz::ExpandResult::writeFailed);
    }

    void compressorRoundTrip_data()
    {
        QTest::addColumn<Bytes>("data");
        QTest::newRow("empty") << Bytes {};
        QTest::newRow("one byte") << text("x");
        QTest::newRow("spaces only") << Bytes(5000, ' ');
        Bytes repeats;
        for (int i = 0; i < 6000; ++i)
            repeats.push_back("ab"[i % 2]);
        QTest::newRow("repeats") << repeats;
        Bytes lines;
        // Seventy different lines take about 2.4 KB in UTF-8, so each one recurs within the
        // 4096-byte window, while the whole text of some 30 KB runs far past it.
        for (int i = 0; i < 900; ++i) {
            const std::string line = "Lektion " + std::to_string(i % 70) + ": asdf jklö äöü ß\r\n";
            lines.insert(lines.end(), line.begin(), line.end());
        }
        QTest::newRow("text beyond the window") << lines;
        Bytes noise(30000);
        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator random(20);
        for (auto& b : noise)
            b = static_cast<std::uint8_t>(random.bounded(256));
        QTest::newRow("random bytes") << noise;
        Bytes all;
        // 7 and 256 share no factor, so i * 7 passes through every byte value once in 256 steps,
        // twenty times in all.
        for (int i = 0; i < 256 * 20; ++i)
            all.push_back(static_cast<std::uint8_t>(i * 7));
        QTest::newRow("every byte value") << all;
    }
    void compressorRoundTrip()
    {
        QFETCH(Bytes, data);
        const Bytes packed = lz::compressSzdd(data, 'T');
        const auto head = lz::readHeader(packed);
        QVERIFY(head);
        QCOMPARE(head->missingChar, 'T');
        QCOMPARE(head->expandedSize, std::uint32_t(data.size()));
        Bytes out;
        QCOMPARE(lz::expandSzddToVector(packed, out), lz::ExpandResult::ok);
        QCOMPARE(out, data);
    }

    void compressorShrinksRepeats()
    {
        const Bytes data(20000, 'z');
        // At best eight matches of 18 bytes cost 17 bytes with their control byte, about 2400 for
        // this input. The limit of 4000 leaves room for a weaker search but fails if no matches
        // are found.
        QVERIFY(lz::compressSzdd(data, 'z').size() < data.size() / 5);
    }

    void expandedNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("missing"); // -1: no header
        QTest::addColumn<QString>("expanded");
        QTest::newRow("data file") << "FINGRAFO.DA_" << int('T') << "FINGRAFO.DAT";
        QTest::newRow("lower case") << "201.htm_" << int('l') << "201.html";
        QTest::newRow("no underscore") << "README" << int('X') << "README";
        QTest::newRow("nothing stored") << "A.TX_" << 0 << "A.TX_";
        QTest::newRow("no header") << "A.TX_" << -1 << "A.TX_";
        QTest::newRow("slash") << "evil_" << int('/') << "evil_";
        QTest::newRow("control") << "evil_" << 0x0A << "evil_";
        // Putting in the dot would give "..", the parent folder, so the stored name has to stay as
        // it is.
        QTest::newRow("dot dot") << "._" << int('.') << "._";
    }
    void expandedNames()
    {
        QFETCH(QString, stored);
        QFETCH(int, missing);
        QFETCH(QString, expanded);
        std::optional<lz::SzddHeader> h;
        // With -1 the optional stays empty. That differs from 0, which makes a header whose
        // missing character is NUL; both must leave the name unchanged.
        if (missing >= 0)
            h = lz::SzddHeader { 'A', static_cast<char>(missing), 0 };
        QCOMPARE(QString::fromStdString(lz::expandedName(stored.toStdString(), h)), expanded);
    }

    // State files must also count as user data. The second group is user data without being state,
    // and the programs in the third are not user data.
    void fileKinds()
    {
        for (const char* state : { "FINGRAFO.INI", "MUELLER.INI", "STATIST.DAT", "idb.dat", "KERTE.DAT",
                                   "MUELLER.LEK", "MUELLER.IDB", "Clip.txt", "FINGRAFO.~at" }) {
            QVERIFY2(lz::isStateFile(state), state);
            QVERIFY2(lz::isUserDataFile(state), state);
        }
        for (const char* own : { "FINGRAFO.DAT", "galgen.dat", "lied.mus" }) {
            QVERIFY2(!lz::isStateFile(own), own);
            QVERIFY2(lz::isUserDataFile(own), own);
        }
        for (const char* program : { "fingrafo", "install", "201.html", "ZIRPO.WAV" })
            QVERIFY2(!lz::isUserDataFile(program), program);
    }
};

QTEST_APPLESS_MAIN(SzddTest)
#include "tst_szdd.moc"
