/*
 * Checks how one key press becomes a command number, without any real keyboard event. Each row
 * describes a press by Qt key, text, modifiers, X11 key code and keysym, and names the command
 * expected. For character keys that is the Latin-1 code of the character the key gives unshifted
 * on a German keyboard, so both levels of a key share one number. Enter, Esc and the function keys
 * have other numbers, while Alt Gr, Ctrl and Alt combinations give none.
 */
#include "platform/KeyTranslator.h"

#include <QTest>

using platform::KeyPress;

// Makes KeyPress usable as a column type; the macro specialises a global template and so has to
// stand outside every namespace.
Q_DECLARE_METATYPE(KeyPress)

namespace {
// X11 key codes of the keys the dead-key rows need.
constexpr uint32_t circumflexKey = 49;
constexpr uint32_t acuteKey = 21;
// Used with Alt Gr only, where this key gives a dead circumflex that must not count as the
// circumflex key.
constexpr uint32_t aUmlautKey = 48;

// The order differs from KeyPress, where the modifiers come before the text. A key code or keysym
// that a row leaves out is 0.
KeyPress press(int key, const QString& text, Qt::KeyboardModifiers mods = {}, uint32_t scan = 0, uint32_t keysym = 0)
{
    return KeyPress { key, mods, text, scan, keysym };
}
} // namespace

class KeyTranslatorTest : public QObject {
    Q_OBJECT
private slots:
    void translate_data()
    {
        QTest::addColumn<KeyPress>("press");
        QTest::addColumn<int>("command"); // -1: no command
        const auto shift = Qt::ShiftModifier;
        QTest::newRow("a") << press(Qt::Key_A, "a") << 97;
        QTest::newRow("Shift+a gives A, still 97") << press(Qt::Key_A, "A", shift) << 97;
        // Caps Lock gives a capital without the Shift modifier, so finding the 97 must not depend
        // on that modifier.
        QTest::newRow("Caps Lock A") << press(Qt::Key_A, "A") << 97;
        QTest::newRow("z") << press(Qt::Key_Z, "z") << 122;
        QTest::newRow("1") << press(Qt::Key_1, "1") << 49;
        // The shifted characters follow the German layout: ! shares its key with 1, so the command
        // is 49.
        QTest::newRow("Shift+1 !") << press(Qt::Key_Exclam, "!", shift) << 49;
        QTest::newRow("Shift+2 quote") << press(Qt::Key_QuoteDbl, "\"", shift) << 50;
        QTest::newRow("Shift+3 paragraph") << press(Qt::Key_section, QString(QChar(0xA7)), shift) << 51;
        QTest::newRow("Shift+6 &") << press(Qt::Key_Ampersand, "&", shift) << 54;
        QTest::newRow("Shift+7 /") << press(Qt::Key_Slash, "/", shift) << 55;
        QTest::newRow("Shift+0 =") << press(Qt::Key_Equal, "=", shift) << 48;
        QTest::newRow("sharp s") << press(Qt::Key_ssharp, QString(QChar(0xDF))) << 223;
        QTest::newRow("Shift+sharp s ?") << press(Qt::Key_Question, "?", shift) << 223;
        QTest::newRow("ue") << press(Qt::Key_Udiaeresis, QString(QChar(0xFC))) << 252;
        QTest::newRow("Shift+ue") << press(Qt::Key_Udiaeresis, QString(QChar(0xDC)), shift) << 252;
        QTest::newRow("oe") << press(Qt::Key_Odiaeresis, QString(QChar(0xF6))) << 246;
        QTest::newRow("Shift+ae") << press(Qt::Key_Adiaeresis, QString(QChar(0xC4)), shift) << 228;
        QTest::newRow("hash and apostrophe") << press(Qt::Key_Apostrophe, "'", shift) << 35;
        QTest::newRow("plus and asterisk") << press(Qt::Key_Asterisk, "*", shift) << 43;
        QTest::newRow("Shift+, ;") << press(Qt::Key_Semicolon, ";", shift) << 44;
        QTest::newRow("Shift+. :") << press(Qt::Key_Colon, ":", shift) << 46;
        QTest::newRow("Shift+- _") << press(Qt::Key_Underscore, "_", shift) << 45;
        QTest::newRow("Shift+< >") << press(Qt::Key_Greater, ">", shift) << 60;
        QTest::newRow("keypad 5") << press(Qt::Key_5, "5", Qt::KeypadModifier) << 53;
        // Dead keys carry no text, so they are known by Qt key, key code or keysym. This row gives
        // all three; some rows below leave one or two out.
        QTest::newRow("dead circumflex") << press(Qt::Key_Dead_Circumflex, "", {}, circumflexKey, 0xfe52) << 94;
        QTest::newRow("Shift+^ degree") << press(Qt::Key_degree, QString(QChar(0xB0)), shift, circumflexKey) << 94;
        QTest::newRow("dead acute") << press(Qt::Key_Dead_Acute, "", {}, acuteKey, 0xfe51) << 180;
        // The shifted level of the acute key is another dead key, the grave, but the command stays
        // 180.
        QTest::newRow("Shift+acute dead grave") << press(Qt::Key_Dead_Grave, "", shift, acuteKey, 0xfe50) << 180;
        QTest::newRow("dead acute, key code unknown") << press(Qt::Key_Dead_Acute, "") << 180;
        // Only 0xfe52, X11's keysym for the dead circumflex, is left to tell this key.
        QTest::newRow("dead key by keysym only") << press(0, "", {}, 0, 0xfe52) << 94;
        QTest::newRow("acute key by key code only") << press(Qt::Key_unknown, "", {}, acuteKey) << 180;
        // Key code 8 is none of the codes above, so the Qt key and the keysym have to decide.
        QTest::newRow("dead key on a remapped key code") << press(Qt::Key_Dead_Acute, "", {}, 8, 0xfe51) << 180;
        QTest::newRow("acute without dead keys") << press(Qt::Key_acute, QString(QChar(0xB4))) << 180;
        // No modifier is given here, so the character itself must rule the press out: @ is on
        // neither the plain nor the shifted level of a German key.
        QTest::newRow("Alt Gr+q @") << press(Qt::Key_At, "@") << -1;
        QTest::newRow("Alt Gr+e euro") << press(Qt::Key_unknown, QString(QChar(0x20AC))) << -1;
        QTest::newRow("Alt Gr+sharp s backslash") << press(Qt::Key_Backslash, "\\") << -1;
        QTest::newRow("Alt Gr+< bar") << press(Qt::Key_Bar, "|") << -1;
        // Qt key and keysym equal those of the dead circumflex row that yields 94; only the
        // modifier and the key code differ.
        QTest::newRow("Alt Gr+ae dead circumflex")
            << press(Qt::Key_Dead_Circumflex, "", Qt::GroupSwitchModifier, aUmlautKey, 0xfe52) << -1;
        // Key and text are those of a plain q, code 113, so the Alt Gr modifier alone has to
        // suppress it.
        QTest::newRow("Alt Gr+q as X reports it") << press(Qt::Key_Q, "q", Qt::GroupSwitchModifier) << -1;
        // With Ctrl held the text is the control character 1, not the letter.
        QTest::newRow("Ctrl+a") << press(Qt::Key_A, QString(QChar(1)), Qt::ControlModifier) << -1;
        QTest::newRow("Alt+d menu") << press(Qt::Key_D, "d", Qt::AltModifier) << -1;
        QTest::newRow("space") << press(Qt::Key_Space, " ") << 32;
        QTest::newRow("Shift+space") << press(Qt::Key_Space, " ", shift) << 32;
        // Enter has the command 140, not the 13 of its text.
        QTest::newRow("Enter") << press(Qt::Key_Return, "\r") << 140;
        QTest::newRow("keypad Enter") << press(Qt::Key_Enter, "\r", Qt::KeypadModifier) << 140;
        QTest::newRow("Backspace") << press(Qt::Key_Backspace, "\b") << 8;
        QTest::newRow("Tab") << press(Qt::Key_Tab, "\t") << 9;
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, which must lead to the same 9 as
        // Tab.
        QTest::newRow("Shift+Tab") << press(Qt::Key_Backtab, "", shift) << 9;
        QTest::newRow("F1") << press(Qt::Key_F1, "") << 541;
        QTest::newRow("F2") << press(Qt::Key_F2, "") << 521;
        QTest::newRow("Esc") << press(Qt::Key_Escape, "\x1b") << 502;
        QTest::newRow("cursor left") << press(Qt::Key_Left, "") << -1;
        QTest::newRow("F3") << press(Qt::Key_F3, "") << -1;
    }
    void translate()
    {
        // This local variable hides the press() helper within the slot.
        QFETCH(KeyPress, press);
        QFETCH(int, command);
        // An empty result becomes -1, so a press without a command is compared like any other.
        QCOMPARE(platform::translateKey(press).value_or(-1), command);
    }
};

QTEST_APPLESS_MAIN(KeyTranslatorTest)
#include "tst_keytranslator.moc"
