#pragma once
// Controls of the setup dialogs carry their fixed identifiers, so the dialogs and their tests
// find them by number; and the scroll bars' actions map onto the setup rules.
#include "platform/ScrollAction.h"

#include <QAbstractSlider>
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
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollAction::lineBack;
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollAction::lineForward;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollAction::pageBack;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollAction::pageForward;
    case QAbstractSlider::SliderMove:
    case QAbstractSlider::SliderToMinimum:
    case QAbstractSlider::SliderToMaximum:
        return ScrollAction::thumb;
    default:
        return std::nullopt;
    }
}
