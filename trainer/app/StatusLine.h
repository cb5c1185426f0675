#pragma once
// The three-field status strip at the bottom of the main window: date, clock and the method
// text or menu hint, drawn on a bevelled strip built from bitmap 103 with separators (102).
#include <QDate>
#include <QPixmap>
#include <QString>
#include <QTime>
#include <QWidget>
#include <array>

class StatusLine : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 20;
    static constexpr int maxText = 100;

    explicit StatusLine(QWidget* parent);

    // field 1, 2 or 3; the text is cut to 100 characters.
    void setText(int field, const QString& text);
    QString text(int field) const;

    // "Mo, 5.9.94  ": weekday, day, month, year - 1900, without leading zeros.
    static QString dateText(const QDate& date);
    // " 09:05" followed by 14 blanks.
    static QString clockText(const QTime& time);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap buildStrip() const;

    std::array<QString, 3> texts;
    QPixmap separator; // bitmap 102
    QPixmap edges; // bitmap 103
};
