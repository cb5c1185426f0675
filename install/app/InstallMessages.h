#pragma once
// The installer's messages: the texts for the copy error codes, and the one routine every
// message goes through, which always sounds its beep before the box.
#include <QString>

class QWidget;

// The message for a copy error code (-1 ... -8), or the general one for any other.
QString copyErrorText(int code);

// Beeps with beepCode, then shows the box through the platform; returns the answer.
int installMessage(QWidget* owner, const QString& text, const QString& caption, int style, int beepCode);
