#pragma once
// A key of the on-screen keyboard: a push button that never takes the focus and shows its
// pressed state clearly enough to be seen from the corner of the eye while typing.
#include <QPushButton>

class KeyButton : public QPushButton {
    Q_OBJECT
public:
    KeyButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
