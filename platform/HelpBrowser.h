#pragma once
// The text view of the help window: shows help pages and, for a page that is missing,
// a German note in its place.
#include <QTextBrowser>

namespace platform {

class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

    static QString missingPageText(const QString& path);
};

} // namespace platform
