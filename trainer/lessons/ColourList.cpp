/*
 * Fills a combo box with colour values and paints a swatch wherever the style would show a name.
 * The value travels as item data: the constructor stores it, selectValue searches for it, and both
 * the delegate in the open list and paintEvent in the closed box turn it into a brush through
 * entryBrush. Names and colours are two separate lists joined by position, so their order has to
 * agree.
 */
#include "trainer/lessons/ColourList.h"

#include "trainer/core/SettingsStore.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace {

// The role addItem uses for its user data; searching or reading under another role would find
// nothing.
constexpr int valueRole = Qt::UserRole;

// The fill of an entry: a pattern for the values 1 to 3 of the window background list.
QBrush entryBrush(int32_t value, bool patterns)
{
    return patterns && value >= 1 && value <= 3 ? makeBackgroundBrush(value) : QBrush(colourFromRef(value));
}

void paintSwatch(QPainter& painter, const QRect& entry, const QBrush& fill)
{
    painter.save();
    // Starts a pattern at the corner of each swatch, so it looks the same in every row. The
    // painter is shared with the caller, hence the save and restore around the changes.
    painter.setBrushOrigin(entry.topLeft());
    painter.setPen(Qt::black);
    painter.setBrush(fill);
    painter.drawRect(entry.adjusted(0, 0, -1, -1));
    painter.restore();
}

class SwatchDelegate final : public QStyledItemDelegate {
public:
    SwatchDelegate(bool withPatterns, QObject* parent)
        : QStyledItemDelegate(parent)
        , patterns(withPatterns)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The selection is the list's own: its highlight shows in the margin around the swatch.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        // Cleared after initStyleOption, which fills the text in from the index.
        background.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style)
            style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);
        const int32_t value = index.data(valueRole).toInt();
        paintSwatch(*painter, option.rect.adjusted(2, 2, -2, -2), entryBrush(value, patterns));
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return { QStyledItemDelegate::sizeHint(option, index).width(), ColourList::entryHeight };
    }

private:
    bool patterns;
};

// Must follow the order of colourChoices: black, then each full colour with its dark form, light
// grey last.
const QStringList& colourNames()
{
    static const QStringList names { QStringLiteral("Schwarz"), QStringLiteral("Blau"), QStringLiteral("Marineblau"),
        QStringLiteral("Grün"), QStringLiteral("Dunkelgrün"), QStringLiteral("Türkis"), QStringLiteral("Blaugrün"),
        QStringLiteral("Rot"), QStringLiteral("Dunkelrot"), QStringLiteral("Magenta"), QStringLiteral("Violett"),
        QStringLiteral("Gelb"), QStringLiteral("Oliv"), QStringLiteral("Weiß"), QStringLiteral("Grau"),
        QStringLiteral("Hellgrau") };
    return names;
}

} // namespace

const QList<int32_t>& ColourList::colourChoices()
{
    static const QList<int32_t> choices = [] {
        QList<int32_t> list;
        // Red sits in the lowest byte: full blue is 0xFF0000 and its dark form 0x800000.
        auto ref = [](int r, int g, int b) { return int32_t(r | (g << 8) | (b << 16)); };
        for (int red = 0; red <= 1; ++red)
            for (int green = 0; green <= 1; ++green)
                for (int blue = 0; blue <= 1; ++blue) {
                    list << ref(255 * red, 255 * green, 255 * blue);
                    // Black has no dark form; a second 0 would move every later colour away from
                    // its name. That makes 1 + 7 * 2 + 1 = 16 entries with the light grey.
                    if (red || green || blue)
                        list << ref(128 * red, 128 * green, 128 * blue);
                }
        list << ref(192, 192, 192);
        return list;
    }();
    return choices;
}

ColourList::ColourList(Patterns patterns, QWidget* parent)
    : QComboBox(parent)
    , withPatterns(patterns == Patterns::first)
{
    // The values 1 to 3 equal none of the sixteen colours, so a search by value stays unambiguous
    // with the patterns in the list.
    if (withPatterns)
        for (int32_t n = 1; n <= 3; ++n)
            addItem(QStringLiteral("Muster %1").arg(n), n);
    const QList<int32_t>& colours = colourChoices();
    for (qsizetype i = 0; i < colours.size(); ++i)
        addItem(colourNames().value(i), colours[i]);
    setItemDelegate(new SwatchDelegate(withPatterns, this));
    setMaxVisibleItems(count());
    setMinimumWidth(120);
    setMinimumHeight(entryHeight + 10);
}

void ColourList::selectValue(int32_t value)
{
    // findData gives -1 for an unknown value, and index -1 clears the selection.
    setCurrentIndex(findData(value, valueRole));
}

std::optional<int32_t> ColourList::selectedValue() const
{
    // Without this test the missing data would convert to 0, which is black.
    if (currentIndex() < 0)
        return std::nullopt;
    return currentData(valueRole).toInt();
}

void ColourList::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Name and icon are removed so that the style draws just the box and its arrow; the swatch
    // takes their place in the edit field.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    if (const auto value = selectedValue())
        paintSwatch(painter, field.adjusted(1, 1, -1, -1), entryBrush(*value, withPatterns));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame uses the full field, one pixel outside the swatch on each side.
        focus.rect = field;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
