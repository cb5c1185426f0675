/*
 * Paints the two chart models, with positions derived from the client area and the painter's font.
 * For the key chart, KeyLayout holds the geometry; drawKeyChart and keyChartBars each build one
 * from the same client and font, so the bar rectangles fit the axes and labels. Drawing runs from
 * back to front, frame, texts, axes and then bars or curves, between save and restore so that the
 * caller gets its painter state back.
 */
#include "trainer/evaluation/ChartPainter.h"

#include "trainer/evaluation/SunkenFrame.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace {

const QColor darkRed(128, 0, 0);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor grey(128, 128, 128);

// The widest scale label the label column is made for.
const QString labelColumnText = QStringLiteral("11.583% ");
const QString lastFingerName = QStringLiteral("Kleiner Finger");

// Text whose top edge is at y.
void textAt(QPainter& p, int x, int y, const QString& text, const QColor& colour)
{
    p.setPen(colour);
    // drawText expects the baseline, which lies one ascent below the top edge.
    p.drawText(x, y + QFontMetrics(p.font()).ascent(), text);
}

void drawTitle(QPainter& p, int x, int y, const std::vector<ChartText>& title)
{
    const QFontMetrics fm(p.font());
    for (const ChartText& piece : title) {
        textAt(p, x, y, piece.text, piece.colour);
        x += fm.horizontalAdvance(piece.text);
    }
}

int rounded(double v)
{
    return int(std::lround(v));
}

// The label font, made smaller where the last finger's name would run past the chart's edge.
QFont fittedLabelFont(const QFont& font, int columnWidth)
{
    QFont labelFont = chartLabelFont(font);
    // The last name starts in column 37 of 40, so it has four columns less a margin: with 20-pixel
    // columns, 73 pixels.
    const int room = 4 * columnWidth - 7;
    // At most four cuts of a tenth, down to about 66% of the label font. A name that is still too
    // wide then stays so, which keeps the text from shrinking without end in a tiny window.
    for (int step = 0; step < 4 && QFontMetrics(labelFont).horizontalAdvance(lastFingerName) > room; ++step) {
        if (labelFont.pointSizeF() > 0)
            labelFont.setPointSizeF(labelFont.pointSizeF() * 0.9);
        else
            labelFont.setPixelSize(std::max(1, labelFont.pixelSize() * 9 / 10));
    }
    return labelFont;
}

// The measures both key-chart steps share: the label column, the columns, the scale.
struct KeyLayout {
    // The order matters: the label font depends on the column width, and the scale's height on the
    // label font. right and bottom lie one past the last pixel, unlike QRect's own. The title and
    // time label take two lines at the top, the characters and finger names two label lines at the
    // bottom. A client 300 high from y 0, with line heights of 15 and 13, gives top 30, base 274
    // and height 244. In a small area height can turn negative, which keyChartBars checks.
    KeyLayout(const QRect& client, const QFont& font)
    {
        const QFontMetrics fm(font);
        left = client.left();
        right = client.left() + client.width();
        bottom = client.top() + client.height();
        labelWidth = fm.horizontalAdvance(labelColumnText);
        columnWidth = std::max(0, (right - left - labelWidth) / keyChartColumns);
        top = client.top() + 2 * fm.height();
        labelFont = fittedLabelFont(font, columnWidth);
        lineHeight = 2 * QFontMetrics(labelFont).height();
        base = bottom - lineHeight;
        height = bottom - top - lineHeight;
    }
    int columnX(int i) const { return i * columnWidth + left + labelWidth; }
    int left, right, bottom, top, labelWidth, columnWidth, lineHeight, base, height;
    QFont labelFont;
};

} // namespace

QFont chartLabelFont(const QFont& font)
{
    QFont small = font;
    // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead and
    // kept at 1 or more.
    if (font.pointSizeF() > 0)
        small.setPointSizeF(font.pointSizeF() * 0.9);
    else
        small.setPixelSize(std::max(1, font.pixelSize() * 9 / 10));
    small.setBold(false);
    return small;
}

int keyChartMinimumWidth(const QFont& font)
{
    const QFontMetrics fm(font);
    const int nameWidth = QFontMetrics(chartLabelFont(font)).horizontalAdvance(lastFingerName);
    // The counterpart of the room in fittedLabelFont; the 3 rounds the division up. A name 70 wide
    // needs (70 + 10) / 4 = 20 pixels per column, and 4 * 20 - 7 = 73 holds it unshrunk.
    return fm.horizontalAdvance(labelColumnText) + keyChartColumns * ((nameWidth + 7 + 3) / 4);
}

KeyChartBars keyChartBars(const KeyChartModel& model, const QRect& client, const QFont& font)
{
    const KeyLayout g(client, font);
    // Columns narrower than 4 pixels leave no width for a bar, and the result is empty.
    const int barWidth = g.columnWidth / 2 - 1;
    KeyChartBars bars;
    if (barWidth <= 0 || g.height <= 0)
        return bars;
    for (int i = 0; i < keyChartColumns; ++i) {
        const KeyChartColumn& c = model.columns[i];
        if (c.error) {
            // y grows downwards, so the fraction is turned round: with height 200, 0.25 puts the
            // top edge 150 below the scale's top and leaves a bar 50 high.
            const int y = std::max(g.top, g.top + rounded((1.0 - *c.error) * g.height));
            bars.error.push_back({ i, QRect(g.columnX(i), y, barWidth, g.base - y) });
        }
        if (c.time) {
            const int y = std::max(g.top, g.top + rounded((1.0 - *c.time) * g.height));
            const int x = g.columnX(i) + 5;
            bars.time.push_back({ i, QRect(x, y, barWidth, g.base - y) });
        }
    }
    return bars;
}

void drawKeyChart(QPainter& p, const QRect& client, const KeyChartModel& model)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    drawSunkenFrame(p, client);
    // Kept because the label font is set on the painter further down; keyChartBars must get this
    // one or its bars would miss the axes.
    const QFont defaultFont = p.font();
    const QFontMetrics fm(defaultFont);
    const KeyLayout g(client, defaultFont);

    drawTitle(p, g.left + g.labelWidth, client.top() + 2, model.title);
    textAt(p, g.left + 2, g.top + 1, model.errorLabel, darkRed);
    textAt(p, g.left + 2, g.top - fm.height() - 1, model.timeLabel, blue);

    p.setFont(g.labelFont);
    for (int i = 0; i < keyChartColumns; ++i)
        if (!model.columns[i].character.isEmpty())
            textAt(p, g.columnX(i) + 2, g.bottom - g.lineHeight, model.columns[i].character, Qt::black);
    for (const auto& [column, name] : model.fingerNames)
        textAt(p, (column - 1) * g.columnWidth + g.left + g.labelWidth + 5, g.bottom - g.lineHeight / 2 - 1, name,
            Qt::black);

    // A 1-pixel pen (not a cosmetic one) keeps lines and outlines on whole pixels at any ratio.
    p.setPen(QPen(Qt::black, 1));
    const int axisX = g.left + g.labelWidth;
    // One stroke: a 12-pixel tick across the top of the scale, back to the axis, down to the base
    // and along it to the right edge.
    p.drawPolyline(QPolygon({ QPoint(axisX + 5, g.top), QPoint(axisX - 7, g.top), QPoint(axisX, g.top),
        QPoint(axisX, g.base), QPoint(g.right, g.base) }));

    // Measured with three letters more than the longer word, which leaves a margin at the right
    // edge; both words start at the same x.
    const int w = QFontMetrics(p.font()).horizontalAdvance(QStringLiteral("schlechtwww"));
    textAt(p, g.right - w, g.top + g.lineHeight / 3, QStringLiteral("schlecht"), grey);
    textAt(p, g.right - w, g.bottom - 2 * g.lineHeight, QStringLiteral("gut"), grey);

    const KeyChartBars bars = keyChartBars(model, client, defaultFont);
    // Filled, not stroked: a pen's outline straddles the edge, which at a device pixel ratio
    // of 2 leaves a grey seam inside the bar.
    auto drawBar = [&p](const QRect& r, const QColor& fill) {
        p.fillRect(r, Qt::black);
        p.fillRect(r.adjusted(1, 1, -1, -1), fill);
    };
    // The time bars of a column overlap the right part of its error bar, so each error bar goes
    // down first.
    for (int i = 0, e = 0, t = 0; i < keyChartColumns; ++i) {
        // e and t move on only when their bar's column is reached. This relies on keyChartBars
        // listing the bars in ascending column order; a bar out of order would block those after
        // it.
        if (e < int(bars.error.size()) && bars.error[e].column == i)
            drawBar(bars.error[e++].rect, red);
        if (t < int(bars.time.size()) && bars.time[t].column == i)
            drawBar(bars.time[t++].rect, blue);
    }
    p.restore();
}

void drawLessonChart(QPainter& p, const QRect& client, const LessonChartModel& model)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    drawSunkenFrame(p, client);
    const QFontMetrics fm(p.font());
    const int iHeight = fm.height();
    const int left = client.left();
    const int right = client.left() + client.width();
    const int bottom = client.top() + client.height();
    const int labelWidth = fm.horizontalAdvance(labelColumnText);
    // Whole pixels per lesson; what the division leaves over stays empty at the right.
    const int columnWidth = std::max(0, (right - left - labelWidth) / lessonChartLessons);
    const int x0 = left + labelWidth;

    drawTitle(p, x0, client.top() + 2, model.title);
    const int top = client.top() + 2 * iHeight;
    textAt(p, left + 2, top + 1, model.rateLabel, darkRed);
    textAt(p, left + 2, top - iHeight - 1, model.kpmLabel, blue);
    for (int i = 1; i <= 12; ++i)
        textAt(p, 5 * i * columnWidth + x0, bottom - iHeight,
            QString::number(5 * i) + (i == 12 ? QStringLiteral("  Lektion") : QString()), Qt::black);

    p.setPen(QPen(Qt::black, 1));
    p.drawPolyline(QPolygon({ QPoint(x0 + 5, top), QPoint(x0 - 7, top), QPoint(x0, top),
        QPoint(x0, bottom - iHeight), QPoint(right, bottom - iHeight) }));

    const int height = bottom - top - iHeight;
    auto curve = [&](const std::array<double, lessonChartLessons>& values) {
        QPolygonF points;
        // Lesson 1 sits on the axis. From lesson 2 on, a point stands n columns to the right, the
        // same x at which the number n is written below.
        points << QPointF(x0, top + rounded((1.0 - values[0]) * height));
        for (int n = 2; n <= lessonChartLessons; ++n)
            points << QPointF(n * columnWidth + x0, top + rounded((1.0 - values[n - 1]) * height));
        return points;
    };
    // Smoothing is switched on only now, so that the axes above stay sharp while the sloping
    // curves lose their steps.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(red, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(curve(model.rate));
    p.setPen(QPen(blue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(curve(model.kpm));
    p.restore();
}
