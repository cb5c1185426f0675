#include "trainer/app/ScreenKeyboard.h"

#include "trainer/app/RunningTextStrip.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Statics are light grey on black, as the window colours them.
void paintLightGreyOnBlack(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, QColor(192, 192, 192));
    pal.setColor(QPalette::Light, QColor(96, 96, 96));
    pal.setColor(QPalette::Dark, QColor(48, 48, 48));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QLabel* makeStatic(QWidget& parent, Qt::Alignment alignment, const QString& text)
{
    auto* label = new QLabel(text, &parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setMargin(2);
    paintLightGreyOnBlack(label);
    return label;
}

} // namespace

ScreenKeyboard::ScreenKeyboard(QWidget& parent, const KeyboardGeometry& geometry, std::function<void()> onClick)
{
    auto* band = new QWidget(&parent);
    band->setGeometry(geometry.statisticBand);
    paintLightGreyOnBlack(band);

    for (const ControlPlace& place : geometry.controls) {
        QWidget* w = nullptr;
        switch (place.kind) {
        case ControlKind::keyButton: {
            auto* b = new QPushButton(place.caption, &parent);
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            QObject::connect(b, &QPushButton::clicked, b, [onClick] { onClick(); });
            isButton[place.id] = true;
            w = b;
            break;
        }
        case ControlKind::label: w = makeStatic(parent, Qt::AlignRight, place.caption); break;
        case ControlKind::value: w = makeStatic(parent, Qt::AlignLeft, place.caption); break;
        case ControlKind::field: w = makeStatic(parent, Qt::AlignHCenter, place.caption); break;
        case ControlKind::strip: w = runningText = new RunningTextStrip(&parent); break;
        }
        w->setGeometry(place.rect);
        w->setObjectName(QString::number(place.id));
        controls[place.id] = w;
    }
}

QPushButton* ScreenKeyboard::button(int id) const
{
    return id >= 0 && id < maxId && isButton[id] ? static_cast<QPushButton*>(controls[id]) : nullptr;
}

void ScreenKeyboard::applyKeyboardFont(const QFont& font)
{
    for (int id = 1; id <= 450; ++id)
        if (controls[id] && id != 400)
            controls[id]->setFont(font);
}
