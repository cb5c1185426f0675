#include "trainer/app/ScreenKeyboard.h"

#include "trainer/app/KeyButton.h"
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
    pal.setColor(QPalette::Light, QColor(224, 224, 224));
    pal.setColor(QPalette::Dark, QColor(64, 64, 64));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The statistic fields overlap their neighbours a little; their black border on the black band
// is as invisible as it always was, so only the two fields on the background get a visible one.
enum class Border { onBand, onBackground };

QLabel* makeStatic(QWidget& parent, Qt::Alignment alignment, const QString& text, Border border)
{
    auto* label = new QLabel(text, &parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFrameStyle(border == Border::onBackground ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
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
            auto* b = new KeyButton(place.caption, &parent);
            QObject::connect(b, &QPushButton::clicked, b, [onClick] { onClick(); });
            isButton[place.id] = true;
            w = b;
            break;
        }
        case ControlKind::label:
            w = makeStatic(parent, Qt::AlignRight, place.caption, Border::onBand);
            break;
        case ControlKind::value:
            w = makeStatic(parent, Qt::AlignLeft, place.caption, Border::onBand);
            break;
        case ControlKind::field:
            w = makeStatic(parent, Qt::AlignHCenter, place.caption, Border::onBackground);
            break;
        case ControlKind::strip:
            w = runningText = new RunningTextStrip(&parent);
            break;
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

void ScreenKeyboard::setText(int id, const QString& text)
{
    // Both schedule their own update: the fields changed by one keystroke reach the screen
    // together in the window's next frame.
    QWidget* w = control(id);
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* b = qobject_cast<QPushButton*>(w))
        b->setText(text);
}

QString ScreenKeyboard::text(int id) const
{
    QWidget* w = control(id);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->text();
    return {};
}
