#pragma once
// Windows-1252 <-> QString with the full table (0x80 ... 0x9F included), and the OEM
// code page 850 -> Windows-1252 conversion for texts written with DOS editors.
#include <QByteArray>
#include <QString>

namespace platform {

QString fromWin1252(QByteArrayView bytes);
// Characters without a Windows-1252 byte become '?'.
QByteArray toWin1252(QStringView text);
char16_t win1252ToUnicode(unsigned char byte);
// Returns the byte of a character, or -1 when Windows-1252 has none.
int unicodeToWin1252(char16_t ch);
// One OEM (code page 850) byte as its Windows-1252 byte; '?'-like fallbacks are left
// to the caller: returns the byte unchanged when 1252 has no such character.
unsigned char oemToAnsi(unsigned char oemByte);
QByteArray oemToAnsi(QByteArrayView oem);

} // namespace platform
