#pragma once
// The scale under a pair of result bars ("0" to "300" keystrokes per minute, "0%" to "4%"),
// or the label "Zum Vergleich" beside a comparison bar; drawn on the widget's top edge.
#include <QWidget>

class BarScale : public QWidget {
    Q_OBJECT
public:
    enum class Kind { speed, percent, label };
    explicit BarScale(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return scaleKind; }
    // The texts with the x position of each for the current width.
    QList<QPair<int, QString>> marks() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind scaleKind;
};
