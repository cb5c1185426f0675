#pragma once
// Message boxes, the beep before them, the text-input dialog and the modal dialog runner.
// The real one shows Qt dialogs; ScriptedDialogs answers from a queue and records every call.
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;
class QDialog;

namespace platform {

// Box styles: the button set in the low nibble, the icon in the next, the default button above.
namespace mb {
inline constexpr int Ok = 0x0000;
inline constexpr int OkCancel = 0x0001;
inline constexpr int YesNo = 0x0004;
inline constexpr int IconStop = 0x0010;
inline constexpr int IconQuestion = 0x0020;
inline constexpr int IconExclamation = 0x0030;
inline constexpr int IconInformation = 0x0040;
inline constexpr int DefButton2 = 0x0100;
inline constexpr int ButtonMask = 0x000F;
inline constexpr int IconMask = 0x00F0;
} // namespace mb

// Answers of a message box.
namespace answer {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace answer

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Beep codes 1, 10, 20, 40, 50, 70 (a short alert sound each).
    virtual void beep(int code) = 0;
    virtual int messageBox(QWidget* owner, const QString& text, const QString& title, int style) = 0;
    // Returns the entered text, or nothing when cancelled. maxLength bounds the input.
    virtual std::optional<QString> inputText(QWidget* owner, const QString& title, const QString& prompt,
                                             const QString& initial, int maxLength) = 0;
    // Runs the dialog modally and returns its result code.
    virtual int runDialog(QDialog& dialog) = 0;
};

class QtDialogs final : public Dialogs {
public:
    void beep(int code) override;
    int messageBox(QWidget* owner, const QString& text, const QString& title, int style) override;
    std::optional<QString> inputText(QWidget* owner, const QString& title, const QString& prompt,
                                     const QString& initial, int maxLength) override;
    int runDialog(QDialog& dialog) override;
};

} // namespace platform
