#pragma once
// Controls of the setup dialogs carry their fixed identifiers, so the dialogs and their tests
// find them by number; the scroll bars' actions map onto the setup rules, and the bars obey
// the keyboard the way their labels read.
#include "trainer/lessons/SetupRules.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QWidget>
#include <optional>

inline constexpr char controlIdProperty[] = "controlId";

inline void tagControl(QWidget* widget, int id)
{
    widget->setProperty(controlIdProperty, id);
    widget->setObjectName(QString::number(id));
}

inline QWidget* findControl(const QWidget* dialog, int id)
{
    const auto children = dialog->findChildren<QWidget*>();
    for (QWidget* w : children)
        if (w->property(controlIdProperty).toInt() == id)
            return w;
    return nullptr;
}

// Keys, mouse and wheel all arrive as slider actions before the value is applied.
inline std::optional<ScrollAction> scrollActionOf(int sliderAction)
{
    switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollAction::lineBack;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollAction::lineForward;
    case QAbstractSlider::SliderPageStepSub: return ScrollAction::pageBack;
    case QAbstractSlider::SliderPageStepAdd: return ScrollAction::pageForward;
    case QAbstractSlider::SliderMove:
    case QAbstractSlider::SliderToMinimum:
    case QAbstractSlider::SliderToMaximum: return ScrollAction::thumb;
    default: return std::nullopt;
    }
}

// A horizontal scroll bar that takes the focus and whose keys follow its labels: Left, Up and
// Page Up go towards the left end, Right, Down and Page Down towards the right end. Qt's own
// scroll bar inverts the arrow keys of a horizontal bar.
class KeyboardScrollBar final : public QScrollBar {
public:
    explicit KeyboardScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        SliderAction action = SliderNoAction;
        switch (event->key()) {
        case Qt::Key_Left: case Qt::Key_Up: action = SliderSingleStepSub; break;
        case Qt::Key_Right: case Qt::Key_Down: action = SliderSingleStepAdd; break;
        case Qt::Key_PageUp: action = SliderPageStepSub; break;
        case Qt::Key_PageDown: action = SliderPageStepAdd; break;
        case Qt::Key_Home: action = SliderToMinimum; break;
        case Qt::Key_End: action = SliderToMaximum; break;
        default: QScrollBar::keyPressEvent(event); return;
        }
        triggerAction(action);
        event->accept();
    }

    // Most styles draw no focus on a scroll bar; a keyboard user must see where the keys go.
    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QStyleOptionSlider slider;
        initStyleOption(&slider);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Shown from the start, not only after the first Tab: the bar has the focus on opening.
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.rect = style()->subControlRect(QStyle::CC_ScrollBar, &slider, QStyle::SC_ScrollBarSlider, this)
                         .adjusted(1, 1, -1, -1);
        QStylePainter painter(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
};
