#pragma once
// The desktop clipboard's plain text.
#include "platform/Desktop.h"

namespace platform {

class QtClipboard final : public Clipboard {
public:
    QString text() const override;
    void setText(const QString& text) override;
};

} // namespace platform
