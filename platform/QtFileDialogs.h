#pragma once
// The open-file dialog and the font dialog, with German captions.
#include "platform/Desktop.h"

namespace platform {

class QtFileDialogs final : public FileDialogs {
public:
    QString openFile(
        QWidget* owner, const QString& title, const QString& directory, const QStringList& filters) override;
    bool chooseFont(QWidget* owner, FontChoice& choice, bool withEffects) override;

    // File names on the old platform ignored case; "*.txt" also offers "*.TXT" here.
    static QStringList caseFreeFilters(const QStringList& filters);
};

} // namespace platform
