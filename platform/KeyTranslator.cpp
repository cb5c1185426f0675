#include "platform/KeyTranslator.h"

namespace platform {

namespace {

// X11 key codes (evdev) of the two dead keys of the German layout: the key left of "1"
// and the key left of Backspace; used only when neither key nor keysym is known.
constexpr uint32_t circumflexKeyCode = 49;
constexpr uint32_t acuteKeyCode = 21;

// Keysyms of those keys when X reports them without a Qt key.
constexpr uint32_t keysymDeadGrave = 0xfe50;
constexpr uint32_t keysymDeadAcute = 0xfe51;
constexpr uint32_t keysymDeadCircumflex = 0xfe52;

std::optional<int> deadKeyCommand(const KeyPress& p)
{
    int key = p.key;
    if (key == 0 || key == Qt::Key_unknown) {
        switch (p.nativeVirtualKey) {
        case keysymDeadCircumflex:
            key = Qt::Key_Dead_Circumflex;
            break;
        case keysymDeadAcute:
            key = Qt::Key_Dead_Acute;
            break;
        case keysymDeadGrave:
            key = Qt::Key_Dead_Grave;
            break;
        default:
            // Nothing but the physical key is known.
            if (p.nativeScanCode == circumflexKeyCode)
                return 94;
            if (p.nativeScanCode == acuteKeyCode)
                return 180;
            return std::nullopt;
        }
    }
    // Further dead keys (Alt Gr+ä, Alt Gr++, ...) come with the Alt Gr modifier, which
    // translateKey has already turned away.
    switch (key) {
    case Qt::Key_Dead_Circumflex:
        return 94;
    case Qt::Key_Dead_Acute:
    case Qt::Key_Dead_Grave:
        return 180;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<int> commandOfCharacter(char16_t ch)
{
    if (ch >= u'a' && ch <= u'z')
        return int(ch);
    if (ch >= u'A' && ch <= u'Z')
        return int(ch - u'A' + u'a');
    if (ch >= u'0' && ch <= u'9')
        return int(ch);
    switch (ch) {
    case u'=':
        return '0';
    case u'!':
        return '1';
    case u'"':
        return '2';
    case u'\u00A7':
        return '3'; // §
    case u'$':
        return '4';
    case u'%':
        return '5';
    case u'&':
        return '6';
    case u'/':
        return '7';
    case u'(':
        return '8';
    case u')':
        return '9';
    case u'#':
    case u'\'':
        return '#';
    case u'-':
    case u'_':
        return '-';
    case u'+':
    case u'*':
        return '+';
    case u',':
    case u';':
        return ',';
    case u'.':
    case u':':
        return '.';
    case u'<':
    case u'>':
        return '<';
    case u'\u00FC':
    case u'\u00DC':
        return 252; // ü Ü
    case u'\u00F6':
    case u'\u00D6':
        return 246; // ö Ö
    case u'\u00E4':
    case u'\u00C4':
        return 228; // ä Ä
    case u'\u00DF':
    case u'?':
        return 223; // ß ?
    // The two dead-key positions when the layout gives them as plain characters.
    case u'^':
    case u'\u00B0':
        return 94; // ^ °
    case u'\u00B4':
    case u'`':
        return 180; // ´ `
    case u' ':
        return keycmd::space;
    default:
        return std::nullopt;
    }
}

std::optional<int> translateKey(const KeyPress& p)
{
    // Ctrl and Alt combinations belong to the menu (mnemonics) and the desktop; Alt Gr
    // characters have no entry. Shift is read separately and blocks nothing.
    const Qt::KeyboardModifiers blocking
        = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::GroupSwitchModifier;
    if (p.modifiers & blocking)
        return std::nullopt;
    // Keys named by the key itself; the keypad's Enter counts as Enter.
    switch (p.key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keycmd::enter;
    case Qt::Key_Backspace:
        return keycmd::backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return keycmd::tab;
    case Qt::Key_Escape:
        return keycmd::quit;
    case Qt::Key_F1:
        return keycmd::help;
    case Qt::Key_F2:
        return keycmd::tempo;
    default:
        break;
    }
    if (p.key == Qt::Key_Space)
        return keycmd::space;
    if (p.text.size() == 1)
        return commandOfCharacter(p.text.at(0).unicode());
    if (p.text.isEmpty())
        return deadKeyCommand(p);
    return std::nullopt;
}

} // namespace platform
