#pragma once
// Control 400: the strip the running text moves through. The text is drawn off-screen into
// a pixmap of the strip's client size and shown in one step, so it does not flicker.
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPixmap>

class RunningTextStrip : public QFrame {
    Q_OBJECT
public:
    explicit RunningTextStrip(QWidget* parent);

    int clientWidth() const { return contentsRect().width(); }
    // Draws text right-aligned and vertically centred on the background, outlined in black,
    // and puts it on screen at once.
    void paintText(const QString& text, const QFont& font, const QColor& textColour, const QColor& background);
    void setEmptyBackground(const QColor& background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture;
    QColor emptyBackground { 192, 192, 192 };
};
