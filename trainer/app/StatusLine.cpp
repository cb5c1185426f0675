/*
 * Keeps three texts and paints them over a bevelled strip that is rebuilt for the current width on
 * every paint. setText() stores a text and schedules the repaint; paintEvent() then overwrites
 * field 1 with today's date, so a text set there does not last.
 */
#include "trainer/app/StatusLine.h"

#include "platform/PngPixmap.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"

#include <QPainter>

StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent)
    , separator(platform::pngPixmap(QStringLiteral(":/102.png")))
    , edges(platform::pngPixmap(QStringLiteral(":/103.png")))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatusLine::setText(int field, const QString& text)
{
    if (field < 1 || field > 3)
        return;
    QString cut = text.left(maxText);
    // Compared after cutting, so a change beyond character 100 causes no repaint.
    if (texts[field - 1] == cut)
        return;
    texts[field - 1] = std::move(cut);
    update();
}

QString StatusLine::text(int field) const
{
    return field >= 1 && field <= 3 ? texts[field - 1] : QString();
}

QString StatusLine::dateText(const QDate& date)
{
    // Qt counts Monday as 1 and Sunday as 7; the remainder by 7 moves Sunday to index 0.
    static const char* const days[7] = { "So", "Mo", "Di", "Mi", "Do", "Fr", "Sa" };
    return QStringLiteral("%1, %2.%3.%4  ")
        .arg(QLatin1String(days[date.dayOfWeek() % 7]))
        .arg(date.day())
        .arg(date.month())
        .arg(twoDigits(date.year() % 100));
}

QString StatusLine::clockText(const QTime& time)
{
    return QLatin1Char(' ') + twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute())
        + QString(14, QLatin1Char(' '));
}

QPixmap StatusLine::buildStrip() const
{
    const int w = width();
    const qreal ratio = devicePixelRatioF();
    // Allocated in device pixels to stay sharp on scaled screens: 800 wide at ratio 2 gives 1600
    // by 40, while drawing still uses 800 by 20.
    QPixmap strip(QSize(w, height) * ratio);
    strip.setDevicePixelRatio(ratio);
    strip.fill(QColor(192, 192, 192));
    QPainter p(&strip);
    if (!edges.isNull()) {
        p.drawPixmap(0, 0, edges, 0, 0, 5, height);
        // Both ends keep their 5 pixels; a 20 pixel piece is stretched between them, over 790
        // pixels at width 800.
        if (w > 10)
            p.drawPixmap(QRect(5, 0, w - 10, height), edges, QRect(6, 0, 20, height));
        p.drawPixmap(w - 5, 0, edges, 59, 0, 5, height);
    }
    if (!separator.isNull()) {
        p.drawPixmap(100, 0, separator);
        p.drawPixmap(210, 0, separator);
    }
    return strip;
}

void StatusLine::paintEvent(QPaintEvent*)
{
    // The date is written on every paint, so it is right after midnight too.
    texts[0] = dateText(platform::services().clock->localDateTime().date());
    QPainter p(this);
    p.drawPixmap(0, 0, buildStrip());
    p.setFont(font());
    p.setPen(Qt::black);
    const QFontMetrics fm(font());
    const int y = (height - fm.height()) / 2;
    // Fields 2 and 3 begin 10 pixels right of the separators at 100 and 210.
    static constexpr int x[3] = { 10, 110, 220 };
    for (int i = 0; i < 3; ++i)
        p.drawText(QRect(x[i], y, width() - x[i], fm.height()), Qt::AlignLeft | Qt::TextSingleLine | Qt::TextDontClip,
            texts[i]);
}
