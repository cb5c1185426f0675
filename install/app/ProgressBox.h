#pragma once
// The progress box: a sunken light-grey frame, and once copying runs a red bar with the
// percentage written into it.
#include <QWidget>
#include <optional>

class ProgressBox final : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBox(QWidget* parent = nullptr);

    void drawFrame();
    // Shows the bar at percent (0 ... 100) at once, even while the caller keeps the event loop busy.
    void drawBar(int percent);

    std::optional<int> percent() const { return barPercent; }
    // "45 %" for 45.
    static QString percentText(int percent);
    // The right end of the bar for a box of the given width.
    static int barRight(int width, int percent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool framed = false;
    std::optional<int> barPercent;
};
