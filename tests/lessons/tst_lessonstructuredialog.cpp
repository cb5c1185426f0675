/*
 * Opens the lesson-structure dialog on a TrainerState, sets its controls by numeric id, presses a
 * button and checks what has arrived in the state's settings. Button 1 stores and closes, button 2
 * discards. The three count fields are judged separately: a bad one raises a message and keeps its
 * old setting, while good ones are stored even though the dialog then stays open.
 */
#include "tests/support/ScriptedServices.h"
#include "trainer/core/TrainerState.h"
#include "trainer/lessons/sound/LessonStructureDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The lesson-structure dialog: the counts of parts 3 and 4, the cursor and the waiting rule.
namespace {

QLineEdit* field(const LessonStructureDialog& d, int id)
{
    return qobject_cast<QLineEdit*>(d.control(id));
}
QComboBox* cursorList(const LessonStructureDialog& d)
{
    return qobject_cast<QComboBox*>(d.control(151));
}
QAbstractButton* button(const LessonStructureDialog& d, int id)
{
    return qobject_cast<QAbstractButton*>(d.control(id));
}

} // namespace

class LessonStructureDialogTest : public QObject {
    Q_OBJECT
private slots:
    void setUpShowsTheValues()
    {
        // The dialog is not handed this object, yet its messages are recorded here, so it has to
        // exist before the dialog and outlive it.
        platform::ScriptedServices services;
        TrainerState state;
        state.settings.noWaitForCorrectKey = true;
        state.settings.part4Repeat = -1; // from an edited file: shown unsigned
        LessonStructureDialog d(state);
        QCOMPARE(d.objectName(), QStringLiteral("LEK_AUFBAU"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Lektionenaufbau"));
        QVERIFY(button(d, 150)->isChecked());
        // The list holds the character codes 32 to 255, which are 224 entries, so the index is the
        // code minus 32: entry 0 is the blank and entry 223 is ÿ.
        QCOMPARE(cursorList(d)->count(), 224);
        QCOMPARE(cursorList(d)->itemText(0), QStringLiteral(" "));
        QCOMPARE(cursorList(d)->itemText(223), QStringLiteral("ÿ"));
        QCOMPARE(cursorList(d)->currentText(), QStringLiteral("»"));
        QCOMPARE(field(d, 100)->text(), QStringLiteral("200"));
        QCOMPARE(field(d, 101)->text(), QStringLiteral("300"));
        // The stored -1 read as an unsigned 16-bit number is 65535.
        QCOMPARE(field(d, 102)->text(), QStringLiteral("65535"));
    }

    void counts_data()
    {
        QTest::addColumn<QStringList>("entered"); // fields 100, 101, 102
        QTest::addColumn<int>("messages");
        QTest::addColumn<QList<int>>("stored"); // part3Length, part4Length, part4Repeat
        // Both ends of the range 50 to 1500 are accepted, and blanks around a number do no harm.
        QTest::newRow("limits") << QStringList { "50", "1500", " 80 " } << 0 << QList<int> { 50, 1500, 80 };
        QTest::newRow("49") << QStringList { "49", "400", "90" } << 1 << QList<int> { 200, 400, 90 };
        QTest::newRow("1501") << QStringList { "100", "1501", "90" } << 1 << QList<int> { 100, 300, 90 };
        // Fields 100 and 102 fail and keep 200 and 80, while the valid 400 between them is stored.
        QTest::newRow("two bad fields") << QStringList { "1501", "400", "viele" } << 2 << QList<int> { 200, 400, 80 };
        QTest::newRow("empty") << QStringList { "", "400", "90" } << 1 << QList<int> { 200, 400, 90 };
    }
    void counts()
    {
        QFETCH(QStringList, entered);
        QFETCH(int, messages);
        QFETCH(QList<int>, stored);
        platform::ScriptedServices services;
        TrainerState state;
        LessonStructureDialog d(state);
        for (int i = 0; i < 3; ++i)
            field(d, 100 + i)->setText(entered[i]);
        button(d, 1)->click();
        // The dialog closes only if no field was refused.
        QCOMPARE(d.result() == QDialog::Accepted, messages == 0);
        QCOMPARE(int(services.dialogs.boxes.size()), messages);
        for (const auto& box : services.dialogs.boxes) {
            QCOMPARE(box.text, QStringLiteral("Für die Anzahl der Anschläge bitte eine Zahl von 50 bis 1500 eingeben!"));
            QCOMPARE(box.title, QStringLiteral("Fehler"));
            QCOMPARE(box.style, platform::mb::Ok);
            QCOMPARE(box.beepBefore, 20);
        }
        // The extra parentheses keep the commas of the braced list from being taken as separate
        // macro arguments.
        QCOMPARE((QList<int> { state.settings.part3Length, state.settings.part4Length, state.settings.part4Repeat }),
            stored);
    }

    void cursorAndWaitingRule()
    {
        platform::ScriptedServices services;
        TrainerState state;
        {
            LessonStructureDialog d(state);
            // '>' has code 62, so this selects entry 30.
            cursorList(d)->setCurrentIndex('>' - 32);
            button(d, 150)->click();
            // Cancel: the cursor stays 187, the code of », and the waiting rule is unchanged.
            button(d, 2)->click();
        }
        QCOMPARE(state.settings.cursorChar, uint8_t(187));
        QVERIFY(!state.settings.noWaitForCorrectKey);
        // A second dialog starts again from the unchanged state, so the same steps followed by
        // button 1 show that storing makes the difference.
        LessonStructureDialog d(state);
        cursorList(d)->setCurrentIndex('>' - 32);
        button(d, 150)->click();
        button(d, 1)->click();
        QCOMPARE(state.settings.cursorChar, uint8_t('>'));
        QVERIFY(state.settings.noWaitForCorrectKey);
    }
};

QTEST_MAIN(LessonStructureDialogTest)
#include "tst_lessonstructuredialog.moc"
