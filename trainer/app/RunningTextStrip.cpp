#include "trainer/app/RunningTextStrip.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <optional>

namespace {

constexpr int notAsked = -2;
constexpr int shapeWhole = -1;

// Characters that shaping may give another width than their glyph's own advance (controls,
// the soft hyphen), or that the font has no glyph for: a text with one of them is measured whole.
bool needsShaping(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD;
}

constexpr auto textFlags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;

} // namespace

RunningTextStrip::RunningTextStrip(QWidget* parent)
    : QFrame(parent)
{
    // The frame is painted here with the strip's outline in one go; QFrame only keeps the
    // one-pixel margin that places the contents.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAttribute(Qt::WA_OpaquePaintEvent);
    advances.fill(notAsked);
}

int RunningTextStrip::textWidth(const QString& text, const QFont& font) const
{
    if (font != advanceFont) {
        advanceFont = font;
        advanceFontFixed = QFontInfo(font).fixedPitch();
        advancesWhole = true;
        advances.fill(notAsked);
    }
    // A proportional font may kern pairs of letters: only shaping gives its true width.
    if (!advanceFontFixed)
        return QFontMetrics(font).horizontalAdvance(text);
    qint64 sum = 0; // in 1/64 pixel, the unit the glyph advances come in
    std::optional<QFontMetricsF> metrics;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= advances.size())
            return QFontMetrics(font).horizontalAdvance(text);
        int& advance = advances[c];
        if (advance == notAsked) {
            if (!metrics)
                metrics.emplace(font);
            advance = needsShaping(c) || !metrics->inFont(ch) ? shapeWhole
                                                               : qRound(metrics->horizontalAdvance(ch) * 64);
            if (advance != shapeWhole && advance % 64 != 0)
                advancesWhole = false;
        }
        if (advance == shapeWhole)
            return QFontMetrics(font).horizontalAdvance(text);
        sum += advance;
    }
    // Rounded as the font metrics round a whole string: halves go up.
    return int((sum + 32) / 64);
}

QRect RunningTextStrip::textArea() const
{
    return contentsRect().adjusted(1, 1, -1, -1);
}

QRect RunningTextStrip::spanOf(int width) const
{
    const QRect inner = contentsRect();
    // Glyphs may reach a little left of their advance (italics, negative bearings).
    const int overhang = QFontMetrics(shownFont).height() / 2 + 2;
    QRect span = inner;
    span.setLeft(inner.right() + 1 - width - overhang);
    return span & inner;
}

QRect RunningTextStrip::changedColumns(const QString& text, int width) const
{
    // A typed character leaves the text at its left end while the rest stays where it was, as
    // the text is right-aligned; only a fixed pitch of whole pixels keeps every glyph in place.
    if (width < 0 || shownWidth < 0 || !advanceFontFixed || !advancesWhole || shownFont != advanceFont)
        return {};
    qsizetype same = 0;
    const qsizetype most = std::min(text.size(), shownText.size());
    while (same < most && text[text.size() - 1 - same] == shownText[shownText.size() - 1 - same])
        ++same;
    const int kept = textWidth(text.right(same), shownFont);
    if (kept < 0 || !advancesWhole)
        return {};
    const QRect wholeSpan = spanOf(std::max(width, shownWidth));
    const int overhang = QFontMetrics(shownFont).height() / 2 + 2;
    QRect span = wholeSpan;
    span.setRight(std::min(wholeSpan.right(), contentsRect().right() - kept + overhang));
    return span;
}

void RunningTextStrip::paintText(
    const QString& text, const QFont& font, const QColor& textColour, const QColor& background)
{
    if (contentsRect().isEmpty())
        return;
    const bool sameLook = hasText && font == shownFont && textColour == shownColour && background == shownBackground;
    if (sameLook && text == shownText)
        return;
    // The text was measured in this font just before; with a fixed pitch that is free again.
    const int width = font == advanceFont && advanceFontFixed ? textWidth(text, font) : -1;
    const int oldWidth = shownWidth;
    const QRect changed = sameLook ? changedColumns(text, width) : QRect();
    shownText = text;
    shownFont = font;
    shownColour = textColour;
    shownBackground = background;
    shownWidth = width;
    hasText = true;
    // The text always touches the right edge, so only the columns between the old and the
    // new left end and the text itself change; a different look repaints the whole strip.
    if (!changed.isNull())
        update(changed);
    else if (sameLook && width >= 0 && oldWidth >= 0)
        update(spanOf(std::max(width, oldWidth)));
    else
        update();
}

void RunningTextStrip::setEmptyBackground(const QColor& background)
{
    emptyBackground = background;
    if (!hasText)
        update();
}

void RunningTextStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Two black lines around the background: the strip's frame and the outline of its inside.
    // Filled as rectangles, which costs a fraction of stroking two outlines.
    const QRect area = textArea();
    const QRect all = rect();
    p.fillRect(QRect(all.left(), all.top(), all.width(), 2), Qt::black);
    p.fillRect(QRect(all.left(), all.bottom() - 1, all.width(), 2), Qt::black);
    p.fillRect(QRect(all.left(), area.top(), 2, area.height()), Qt::black);
    p.fillRect(QRect(all.right() - 1, area.top(), 2, area.height()), Qt::black);
    p.fillRect(area, hasText ? shownBackground : emptyBackground);
    if (!hasText || shownText.isEmpty())
        return;
    const QRect inner = contentsRect();
    p.setClipRect(inner, Qt::IntersectClip);
    p.setFont(shownFont);
    p.setPen(shownColour);
    p.drawText(inner, textFlags, shownText);
}
