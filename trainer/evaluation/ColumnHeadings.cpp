/*
 * Places labels over a list by character position. The constructor measures the list's font and
 * frame once, and add turns character ranges into pixels with those measures. Nothing is measured
 * again later, so the list needs its final font before the band is built.
 */
#include "trainer/evaluation/ColumnHeadings.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

namespace {

// Space Qt keeps between the list's frame and the text of an item.
constexpr int itemTextMargin = 3;

} // namespace

ColumnHeadings::ColumnHeadings(const QListWidget* list, int lineChars, int rows, QWidget* parent)
    : QWidget(parent)
{
    charWidth = QFontMetrics(list->font()).horizontalAdvance(QLatin1Char('0'));
    rowHeight = fontMetrics().height();
    inset = list->frameWidth() + itemTextMargin;
    setFixedSize(listWidthFor(list, lineChars), rows * rowHeight + 2);
}

QLabel* ColumnHeadings::add(const QString& text, int from, int to, int row, int rowSpan, Style style)
{
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    if (style == Style::group) {
        label->setStyleSheet(QStringLiteral("QLabel { border: none; border-bottom: 1px solid #808080; }"));
        label->setAlignment(Qt::AlignCenter);
    }
    // With characters 8 wide and an inset of 4, the range 10 to 15 covers the pixels from 84 up to
    // 124.
    label->setGeometry(inset + from * charWidth, row * rowHeight, (to - from) * charWidth, rowSpan * rowHeight);
    return label;
}

int ColumnHeadings::listWidthFor(const QListWidget* list, int lineChars)
{
    const int text = QFontMetrics(list->font()).horizontalAdvance(QString(lineChars, QLatin1Char('0')));
    // Room for a vertical scroll bar is included whether or not the list shows one, so its
    // appearing cuts no text.
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Items keep a focus margin on both sides besides the frame.
    return text + 2 * (list->frameWidth() + itemTextMargin) + scrollBar + 12;
}
