#pragma once
// One horizontal result bar of the evaluation: a light grey field with a black outline, filled
// from the left in its colour to the given fraction, with a short text in the fixed-pitch font.
#include <QColor>
#include <QWidget>

class ResultBar : public QWidget {
    Q_OBJECT
public:
    explicit ResultBar(QWidget* parent = nullptr);

    void setBar(const QColor& colour, double fraction, const QString& text);
    QColor colour() const { return barColour; }
    double fraction() const { return barFraction; }
    QString text() const { return barText; }
    // Width in pixels of the filled part for the current size.
    int filledWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor barColour;
    double barFraction = 0.0;
    QString barText;
};
