#pragma once
// A horizontal scroll bar that takes the focus and whose keys follow its end labels: Left, Up
// and Page Up go towards the left end, Right, Down and Page Down towards the right end (Qt's
// own scroll bar inverts the arrow keys of a horizontal bar). It shows the focus on its thumb.
#include <QScrollBar>

class KeyboardScrollBar final : public QScrollBar {
public:
    explicit KeyboardScrollBar(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
