#pragma once
// The preview of the font and colour dialog: the window background (pattern or colour), a
// strip of running text on its background and four sample keys in the keyboard font. It
// paints the values it is given and keeps none of its own.
#include <QFont>
#include <QFrame>
#include <array>
#include <cstdint>

class QPushButton;

class AppearancePreview final : public QFrame {
    Q_OBJECT
public:
    explicit AppearancePreview(QWidget* parent);

    struct Look {
        QFont runningFont;
        QFont keyboardFont;
        int32_t runningTextBackground = 0;
        int32_t keyboardBackground = 1;
        int32_t runningTextColour = 0; // 1: the traffic-light colours, shown green
    };
    void showLook(const Look& look);

    // The rectangle "Test Test" is drawn in.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeKeys();

    Look look;
    std::array<QPushButton*, 4> keys {};
};
