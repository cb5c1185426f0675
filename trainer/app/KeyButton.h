#pragma once
// A key of the on-screen keyboard: a push button that never takes the focus and shows its
// pressed state clearly enough to be seen from the corner of the eye while typing. The faces
// of the keys pressed last are kept as pictures: a keystroke shows a key down and up again,
// and laying out its caption each time cost more than all the rest of the frame.
#include <QPushButton>

class KeyButton : public QPushButton {
    Q_OBJECT
public:
    KeyButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintFace(QPainter& p) const;
};
