#pragma once
// A label for long paths: it keeps the whole text and shortens only what it paints, in the
// middle, so the folder's start and the file name both stay readable.
#include <QLabel>

class PathLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
