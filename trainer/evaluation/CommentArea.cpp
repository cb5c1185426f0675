/*
 * Shows a comment or a key chart inside a sunken frame. The public calls store what to show, and
 * paintEvent decides by chartShown; the comment survives while the chart covers it. sizeFor
 * measures with the same text area and flags as the painting, so its result fits what is drawn.
 */
#include "trainer/evaluation/CommentArea.h"

#include "trainer/evaluation/SunkenFrame.h"

#include <QPainter>

namespace {
constexpr int frameWidth = 2;
constexpr int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
} // namespace

CommentArea::CommentArea(QWidget* parent)
    : QWidget(parent)
{
    // The frame covers the whole widget; the dialog below need not paint when this changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CommentArea::setComment(const QString& text)
{
    commentText = text;
    setAccessibleDescription(displayedText());
    update();
}

void CommentArea::setChartPainter(ChartPainter painter)
{
    // No repaint is requested here, so a chart already on show changes with the next paint.
    chartPainter = std::move(painter);
}

void CommentArea::showKeyChart(EvaluationScope scope)
{
    chartShown = true;
    chartScope = scope;
    update();
}

void CommentArea::showComment()
{
    if (!chartShown)
        return;
    chartShown = false;
    update();
}

QRect CommentArea::clientArea() const
{
    return rect().adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
}

QRect CommentArea::textAreaOf(const QRect& client)
{
    const int side = client.width() / 100;
    return client.adjusted(side, client.height() / 5, -side, 0);
}

QRect CommentArea::textArea() const
{
    return textAreaOf(clientArea());
}

QString CommentArea::displayedText() const
{
    QString text = commentText;
    // Qt breaks lines at a line feed. The change is made on a copy, so comment() still returns
    // carriage returns.
    text.replace(QChar(13), QChar(10));
    return text;
}

QSize CommentArea::sizeFor(const QSize& minimumClient) const
{
    QRect client(0, 0, minimumClient.width(), minimumClient.height());
    const QFontMetrics fm(font());
    for (;;) {
        const QRect area = textAreaOf(client);
        const int needed = fm.boundingRect(QRect(0, 0, area.width(), 1 << 20), textFlags, displayedText()).height();
        if (needed <= area.height())
            break;
        // A fifth of the added height goes to the top margin, so one step can fall short. Text 120
        // high in a client of 100 takes the height to 140, 148 and 149.
        client.setHeight(client.height() + needed - area.height());
    }
    return client.size() + QSize(2 * frameWidth, 2 * frameWidth);
}

void CommentArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawSunkenFrame(p, clientArea());
    p.setPen(palette().color(QPalette::WindowText));
    if (chartShown) {
        if (chartPainter) {
            p.save();
            chartPainter(p, clientArea(), chartScope);
            p.restore();
        }
        return;
    }
    p.drawText(textArea(), textFlags, displayedText());
}
