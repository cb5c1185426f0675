#include "trainer/app/RunningTextStrip.h"

#include <QPainter>

RunningTextStrip::RunningTextStrip(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RunningTextStrip::paintText(
    const QString& text, const QFont& font, const QColor& textColour, const QColor& background)
{
    const QSize size = contentsRect().size();
    if (size.isEmpty())
        return;
    // Drawn at the screen's own pixel density, so the text stays crisp on a scaled desktop.
    const qreal ratio = devicePixelRatioF();
    if (picture.deviceIndependentSize().toSize() != size || picture.devicePixelRatio() != ratio) {
        picture = QPixmap(size * ratio);
        picture.setDevicePixelRatio(ratio);
    }
    {
        QPainter p(&picture);
        p.setPen(Qt::black);
        p.setBrush(background);
        p.drawRect(0, 0, size.width() - 1, size.height() - 1);
        p.setFont(font);
        p.setPen(textColour);
        p.drawText(
            QRect(QPoint(0, 0), size), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
    }
    repaint();
}

void RunningTextStrip::setEmptyBackground(const QColor& background)
{
    emptyBackground = background;
    if (picture.isNull())
        update();
}

void RunningTextStrip::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    const QRect inner = contentsRect();
    if (picture.isNull()) {
        p.setPen(Qt::black);
        p.setBrush(emptyBackground);
        p.drawRect(inner.adjusted(0, 0, -1, -1));
    }
    else {
        p.drawPixmap(inner.topLeft(), picture);
    }
}
