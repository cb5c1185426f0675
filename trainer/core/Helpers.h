#pragma once
// Small routines used across the trainer: the beeping message box, the message-text builder,
// a wait on the millisecond clock, number texts and the German keyboard's character rules.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

// Beeps first (when message sounds are on), then shows the platform's message box.
int beepMessageBox(bool messageSounds, int beepCode, QWidget* owner, const QString& text, const QString& title,
                   int style);

// The 512-character builder for messages assembled from pieces; a piece that does not fit is cut.
class MessageText {
public:
    static constexpr int capacity = 512;
    void clear() { buffer.clear(); }
    MessageText& append(const QString& piece);
    MessageText& appendNumber(int16_t value);
    const QString& text() const { return buffer; }
    // Shows the text in the platform's message box, without a beep.
    int show(QWidget* owner, const QString& title, int style) const;

private:
    QString buffer;
};

// The program-wide message text.
MessageText& messageText();

// The whole contents of a file; nullopt when it cannot be opened or read to the end.
std::optional<QByteArray> readWholeFile(const QString& path);

void busyWait(uint32_t ms);
QString twoDigits(int value);
QString numberText(int32_t value);
QString realText(double value, int width, int decimals);
bool isUntypeable(unsigned char c);
unsigned char shiftedCharacter(unsigned char c);
