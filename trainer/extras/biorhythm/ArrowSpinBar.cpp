/*
 * Funnels mouse clicks, auto-repeat and the Up and Down keys into the same two step methods, so
 * the owner needs to listen to one signal only. The widget holds no value and no limits.
 */
#include "trainer/extras/biorhythm/ArrowSpinBar.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

ArrowSpinBar::ArrowSpinBar(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    auto makeArrow = [this](Qt::ArrowType arrow) {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // The arrows refuse the focus so that a click leaves it with the bar, whose keyPressEvent
        // handles the keys.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(18, 12);
        return button;
    };
    upButton = makeArrow(Qt::UpArrow);
    downButton = makeArrow(Qt::DownArrow);
    connect(upButton, &QToolButton::clicked, this, &ArrowSpinBar::stepUp);
    connect(downButton, &QToolButton::clicked, this, &ArrowSpinBar::stepDown);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(upButton);
    layout->addWidget(downButton);
    setFixedSize(18, 24);
}

void ArrowSpinBar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        stepUp();
    else if (event->key() == Qt::Key_Down)
        stepDown();
    else
        QWidget::keyPressEvent(event);
}
