#include "trainer/app/KeyButton.h"

#include "trainer/app/BandedFill.h"

#include <QCache>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <memory>

namespace {

// Room for the faces of a dozen or so keys, up and down, the space bar included.
constexpr qsizetype faceCacheKilobytes = 768;

QCache<QString, QPixmap>& faceCache()
{
    static QCache<QString, QPixmap> cache(faceCacheKilobytes);
    return cache;
}

} // namespace

KeyButton::KeyButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

bool KeyButton::event(QEvent* event)
{
    const bool handled = QPushButton::event(event);
    // The key paints every pixel of itself, so the window need not paint below it; the style's
    // polish would take that back, hence after it.
    if (event->type() == QEvent::Polish)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void KeyButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (pixels.isEmpty())
        return;
    // Everything the face is drawn from is in the key, so keys alike share their pictures.
    const QString key = QStringLiteral("%1x%2@%3|%4%5|%6|%7|")
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(ratio)
                            .arg(isDown() ? 'd' : 'u')
                            .arg(isEnabled() ? 'e' : 'x')
                            .arg(palette().cacheKey())
                            .arg(font().key())
        + text();
    QCache<QString, QPixmap>& cache = faceCache();
    if (const QPixmap* face = cache.object(key)) {
        p.drawPixmap(0, 0, *face);
        return;
    }
    auto face = std::make_unique<QPixmap>(pixels);
    face->setDevicePixelRatio(ratio);
    {
        QPainter onFace(face.get());
        onFace.setFont(font());
        paintFace(onFace);
    }
    p.drawPixmap(0, 0, *face);
    const qsizetype kilobytes = std::max<qsizetype>(1, qsizetype(pixels.width()) * pixels.height() * 4 / 1024);
    cache.insert(key, face.release(), kilobytes);
}

void KeyButton::paintFace(QPainter& p) const
{
    // Drawn here rather than by the style: the style's rounded, antialiased bevel of a key this
    // tall goes through the painter's worker threads, which woke them at every keystroke and at
    // every step of the demo. Straight lines and banded fills look the same and cost no thread.
    const QRect r = rect();
    const QPalette& pal = palette();
    const QColor window = pal.color(QPalette::Window);
    const QColor face = pal.color(QPalette::Button);
    const QRect body = r.adjusted(0, 0, -1, -1);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, face.lighter(isDown() ? 96 : 108));
    shade.setColorAt(1, face.darker(isDown() ? 108 : 103));
    fillInBands(p, body, shade);

    // Light upper and left edges, darker lower and right edges: the raised key of a real keyboard.
    p.setPen(face.lighter(isDown() ? 100 : 118));
    p.drawLine(body.left() + 1, body.top() + 1, body.right() - 1, body.top() + 1);
    p.drawLine(body.left() + 1, body.top() + 1, body.left() + 1, body.bottom() - 1);
    p.setPen(window.darker(150));
    p.drawRect(body);

    if (isDown())
        fillInBands(p, r.adjusted(2, 2, -2, -2), QColor(20, 70, 170, 110));

    p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    p.drawText(body.adjusted(2, 0, -2, 0).translated(isDown() ? 1 : 0, isDown() ? 1 : 0),
        Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text());
}
