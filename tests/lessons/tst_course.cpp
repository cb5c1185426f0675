// The course shipped as FINGRAFO.DAT keeps its own rules: each lesson uses only the keys
// introduced so far, the key lists read as German after the prefixes, the texts are typeable.
#include "platform/Codepage.h"
#include "trainer/core/Helpers.h"
#include "trainer/core/LessonFile.h"

#include <QFile>
#include <QSet>
#include <QTest>

namespace {

// The directory macro must expand to a string literal, because it is joined with the file name
// while compiling. Each test then reads the file of that data directory through this path.
const QString coursePath = QStringLiteral(TASTAVOX_DATA_DIR "/FINGRAFO.DAT");

// The progression: the characters each lesson brings. Capitals count from lesson 10 on.
struct Step {
    // Compared with the number the test asks for, so the table's order doesn't matter to the union
    // of keys.
    int lesson;
    const char* newKeys; // UTF-8
};
// Each entry lists just what is new, and keysUpTo adds them up. Lessons 19 and 20 bring nothing
// and may use whatever came before. A key moved to a later entry makes the earlier lessons fail
// that still contain it.
const Step progression[] = {
    { 1, "asdfjklö " },
    { 2, "ei" },
    { 3, "ru" },
    { 4, "gh" },
    { 5, "tz" },
    { 6, "nm" },
    { 7, "wo" },
    { 8, ",." },
    { 9, "cvb" },
    { 10, "ASDFJKLÖEIRUGHTZNMWOCVB" },
    { 11, "püPÜ" },
    { 12, "äßÄ" },
    { 13, "qxyQXY" },
    { 14, "123456" },
    { 15, "7890" },
    { 16, "-?!:;" },
    { 17, "\"§$%&/()=" },
    { 18, "+*#'<>_" },
    { 19, "" },
    { 20, "" },
};

QSet<char> keysUpTo(int lesson)
{
    // The table is UTF-8 while the lesson texts are Windows-1252 bytes, so the keys are converted
    // before they are compared. The ö is two bytes here but the single byte 0xF6 in the file. For
    // lesson 2 the set holds a s d f j k l ö, the blank, e and i.
    QSet<char> keys;
    for (const Step& step : progression)
        if (step.lesson <= lesson)
            for (char c : platform::toWin1252(QString::fromUtf8(step.newKeys)))
                keys.insert(c);
    return keys;
}

QString shown(const QByteArray& bytes)
{
    return platform::fromWin1252(bytes);
}

} // namespace

class CourseTest : public QObject {
    Q_OBJECT
private slots:
    void fileHoldsTwentyLessonsAndTheTrailer()
    {
        QFile file(coursePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.endsWith(QByteArrayLiteral("\r\n!!! Datei nicht selbst ver\xe4"
                                                 "ndern !!!  \r\n\r\n")));
        // Twenty records of seven lines give 140 line ends, and the notice with the blank line
        // after it adds two, so 142.
        QCOMPARE(bytes.count("\r\n"), 20 * 7 + 2);
        // Equal counts mean that no line feed stands without its carriage return.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        for (int n = 1; n <= 20; ++n) {
            const auto record = readLessonRecord(coursePath, n);
            QVERIFY2(record, qPrintable(QString::number(n)));
            QCOMPARE(record->headerLine, "#LEKTION " + QByteArray::number(n));
        }
        QVERIFY(!readLessonRecord(coursePath, 21));
    }

    void lessonKeepsItsRules_data()
    {
        QTest::addColumn<int>("lesson");
        for (const Step& step : progression)
            QTest::addRow("lesson %d", step.lesson) << step.lesson;
    }
    void lessonKeepsItsRules()
    {
        QFETCH(int, lesson);
        const auto record = readLessonRecord(coursePath, lesson);
        // A failed QVERIFY leaves the function, so the record is dereferenced below only when it
        // was found.
        QVERIFY(record);

        // A short first line continues the words "Einführung der Taste". A leading blank keeps the
        // singular, and "n " makes it "Tasten", as in "n e und i", which is 9 bytes. From 10 bytes
        // on the line counts as free text and may start with anything.
        const QByteArray& keyList = record->descriptionLines[0];
        if (keyList.size() < 10)
            QVERIFY2(keyList.startsWith(' ') || keyList.startsWith("n "), keyList.constData());
        for (const auto& line : record->descriptionLines)
            QVERIFY2(!line.trimmed().isEmpty(), "every description line says something");
        QVERIFY2(keyIntroductionText(*record).size() < 300, "the description fits without a cut");

        const QSet<char> keys = keysUpTo(lesson);
        for (const QByteArray& practice : { record->firstText, record->secondText }) {
            QVERIFY2(practice.size() >= 150 && practice.size() <= 450, qPrintable(QString::number(practice.size())));
            QVERIFY2(!practice.contains("  "), "no runs of blanks");
            QVERIFY(!practice.startsWith(' ') && !practice.endsWith(' '));
            for (char c : practice) {
                // The cast keeps bytes above 0x7F, such as the umlauts, from turning negative
                // where char is signed.
                QVERIFY2(!isUntypeable(static_cast<unsigned char>(c)), qPrintable(shown(QByteArray(1, c))));
                QVERIFY2(
                    keys.contains(c), qPrintable(QStringLiteral("key %1 comes later").arg(shown(QByteArray(1, c)))));
            }
        }
    }

    void everyLessonIntroducesItsKeys()
    {
        // Each key of the progression appears in the lesson that brings it, so none is only promised.
        for (const Step& step : progression) {
            const auto record = readLessonRecord(coursePath, step.lesson);
            QVERIFY(record);
            // Both practice texts are joined, so a new key may appear in just one of them. Lessons
            // 19 and 20 have no new keys and are merely checked for being there.
            const QByteArray practice = record->firstText + record->secondText;
            for (char c : platform::toWin1252(QString::fromUtf8(step.newKeys)))
                QVERIFY2(practice.contains(c),
                    qPrintable(QStringLiteral("lesson %1 lacks %2").arg(step.lesson).arg(shown(QByteArray(1, c)))));
        }
    }

    void keyListsReadAsGerman_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("introduction");
        QTest::newRow("two keys") << 2 << QStringLiteral("Einführung der Tasten e und i");
        QTest::newRow("signs") << 8 << QStringLiteral("Einführung der Tasten , und .");
        QTest::newRow("free text") << 1 << QStringLiteral("Die Grundstellung: a s d f und j k l ö");
    }
    void keyListsReadAsGerman()
    {
        QFETCH(int, lesson);
        QFETCH(QString, introduction);
        const auto record = readLessonRecord(coursePath, lesson);
        QVERIFY(record);
        // The introduction has several lines separated by carriage returns, and section keeps what
        // stands before the first one.
        QCOMPARE(shown(keyIntroductionText(*record)).section('\r', 0, 0), introduction);
    }
};

QTEST_MAIN(CourseTest)
#include "tst_course.moc"
