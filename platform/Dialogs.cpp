#include "platform/Dialogs.h"

#include "platform/NoteDriver.h"
#include "platform/SoundOutput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace platform {

namespace {
// A short sound of its own for each beep code, so the kind of message is heard before it
// is read: a rising call for questions and information, falling notes for warnings and stops.
std::vector<QueuedNote> beepNotes(int code)
{
    auto notes = [](std::initializer_list<std::pair<int, int>> list) {
        std::vector<QueuedNote> v;
        for (const auto& [note, length] : list) {
            QueuedNote n;
            n.note = note;
            n.length = length;
            n.tempo = 120;
            n.volume = 110;
            n.articulation = Articulation::legato;
            v.push_back(n);
        }
        return v;
    };
    switch (code) {
    case 10:
        return notes({ { 53, 32 }, { 58, 16 } }); // information
    case 20:
        return notes({ { 58, 32 }, { 53, 16 } }); // notice
    case 40:
        return notes({ { 46, 32 }, { 50, 32 }, { 53, 16 } }); // question
    case 50:
        return notes({ { 60, 32 }, { 0, 64 }, { 60, 32 } }); // exclamation
    case 70:
        return notes({ { 34, 16 }, { 29, 12 } }); // stop
    default:
        return notes({ { 58, 24 } }); // plain beep (1 and any other)
    }
}
// A box that pops up while the learner types must not be answered by the keys already on
// their way: key presses reaching it within its first moment are ignored. The mouse and
// later keys work as usual.
class EarlyKeyGuard final : public QObject {
public:
    explicit EarlyKeyGuard(QWidget& box)
        : box(box)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EarlyKeyGuard() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &box)
            return false;
        if (!started)
            return true;
        return !started->hasExpired();
    }
    // The moment counts from the box's first appearance.
    void shown() { started = QDeadlineTimer(quietMs); }

    static constexpr int quietMs = 500;

private:
    QWidget& box;
    std::optional<QDeadlineTimer> started;
};
} // namespace

void QtDialogs::beep(int code)
{
    SoundOutput::shared().queueNotes(synthesizeNotes(beepNotes(code), SoundOutput::sampleRate));
}

int QtDialogs::messageBox(QWidget* owner, const QString& text, const QString& title, int style)
{
    QMessageBox box(owner);
    box.setWindowTitle(title);
    // "\r" is the old line break inside message texts.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    switch (style & mb::IconMask) {
    case mb::IconStop:
        box.setIcon(QMessageBox::Critical);
        break;
    case mb::IconQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case mb::IconExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case mb::IconInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    std::vector<std::pair<QPushButton*, int>> buttons;
    auto add = [&](const QString& caption, QMessageBox::ButtonRole role, int code) {
        buttons.emplace_back(box.addButton(caption, role), code);
    };
    switch (style & mb::ButtonMask) {
    case mb::OkCancel:
        add(QStringLiteral("OK"), QMessageBox::AcceptRole, answer::Ok);
        add(QStringLiteral("Abbrechen"), QMessageBox::RejectRole, answer::Cancel);
        break;
    case mb::YesNo:
        add(QStringLiteral("&Ja"), QMessageBox::YesRole, answer::Yes);
        add(QStringLiteral("&Nein"), QMessageBox::NoRole, answer::No);
        break;
    default:
        add(QStringLiteral("OK"), QMessageBox::AcceptRole, answer::Ok);
        break;
    }
    const size_t defaultIndex = (style & mb::DefButton2) && buttons.size() > 1 ? 1 : 0;
    box.setDefaultButton(buttons[defaultIndex].first);
    if ((style & mb::ButtonMask) != mb::YesNo)
        box.setEscapeButton(buttons.back().first);
    EarlyKeyGuard guard(box);
    QTimer::singleShot(0, &box, [&guard] { guard.shown(); });
    box.exec();
    for (const auto& [button, code] : buttons)
        if (box.clickedButton() == button)
            return code;
    return (style & mb::ButtonMask) == mb::YesNo   ? answer::No
        : (style & mb::ButtonMask) == mb::OkCancel ? answer::Cancel
                                                   : answer::Ok;
}

std::optional<QString> QtDialogs::inputText(
    QWidget* owner, const QString& title, const QString& prompt, const QString& initial, int maxLength)
{
    QInputDialog dialog(owner);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(maxLength);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().left(maxLength);
}

int QtDialogs::runDialog(QDialog& dialog)
{
    return dialog.exec();
}

} // namespace platform
