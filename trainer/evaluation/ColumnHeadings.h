#pragma once
// A band of headings over the columns of a fixed-pitch list: each heading is centred over a
// range of character positions of the list's lines, so headings and figures stay lined up
// whatever the font's size.
#include <QFont>
#include <QWidget>

class QLabel;
class QListWidget;

class ColumnHeadings : public QWidget {
public:
    ColumnHeadings(const QListWidget* list, int lineChars, int rows, QWidget* parent);

    enum class Style { plain, group };
    // Centres text over the characters [from, to) of a line, in row (0 = top) spanning rows.
    QLabel* add(const QString& text, int from, int to, int row, int rowSpan = 1, Style style = Style::plain);

    // Width of a list that shows lineChars characters without cutting them.
    static int listWidthFor(const QListWidget* list, int lineChars);

private:
    int charWidth = 8;
    int rowHeight = 14;
    int inset = 0;
};
