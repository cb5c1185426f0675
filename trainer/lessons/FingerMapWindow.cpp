/*
 * Shows one button per finger and, after a click, blinks that finger's keys on the main window's
 * keyboard through ExerciseView. A click stores the finger in selected and lights its keys at
 * once; the timer then switches the same keys on and off until another finger is clicked or the
 * window closes. Key lighting and the explanatory text both go through lightFinger. Closing ends
 * in closeMap, which clears the shared fingerMapOpen flag that the constructor set.
 */
#include "trainer/lessons/FingerMapWindow.h"

#include "platform/DialogControls.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseView.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

std::vector<int> keysOf(QByteArrayView characters, std::initializer_list<int> named = {})
{
    std::vector<int> keys;
    // The cast to uchar keeps character codes above 127 positive: where char is signed, the byte
    // F6 would otherwise give -10 instead of 246.
    for (char c : characters)
        keys.push_back(uchar(c));
    keys.insert(keys.end(), named);
    return keys;
}

QPushButton* fingerButton(const FingerMapWindow::Finger& finger, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromUtf8(finger.label), parent);
    b->setCheckable(true);
    // Push buttons inside a QDialog are auto-default; with that off, Enter does not click the
    // focused finger.
    b->setAutoDefault(false);
    b->setMinimumSize(72, 56);
    tagControl(b, finger.buttonId);
    return b;
}

} // namespace

const std::vector<FingerMapWindow::Finger>& FingerMapWindow::fingers()
{
    // Tab 9, Caps 350, Shift 351 / 356, Strg 352 / 355, Alt 353, Alt Gr 354, Backspace 8,
    // Enter 140, the space bar 32: the named keys of the on-screen keyboard.
    static const std::vector<Finger> table {
        { 451, "Kleiner", keysOf("<yaq12^", { 9, 350, 351, 352, 353 }),
            "Die Tasten des kleinen Fingers der linken Hand" },
        { 452, "Ring-", keysOf("xsw3"), "Die Tasten des Ringfingers der linken Hand" },
        { 453, "Mittel-", keysOf("cde4"), "Die Tasten des Mittelfingers der linken Hand" },
        { 454, "Zeige-", keysOf("vbfgrt56"), "Die Tasten des Zeigefingers der linken Hand" },
        { 455, "Daumen", { 32 }, "Die Leertaste ist für den rechten Daumen" },
        { 457, "Zeige-", keysOf("nmjhzu78"), "Die Tasten des Zeigefingers der rechten Hand" },
        { 458, "Mittel-", keysOf(",ki9"), "Die Tasten des Mittelfingers der rechten Hand" },
        { 459, "Ring-", keysOf(".lo0"), "Die Tasten des Ringfingers der rechten Hand" },
        { 460, "Kleiner", keysOf("-\xF6\xE4#p\xFC+\xDF\xB4", { 8, 140, 354, 355, 356 }),
            "Die Tasten des Kleinen Fingers der rechten Hand" },
    };
    return table;
}

FingerMapWindow::FingerMapWindow(TrainerState& trainerState, ExerciseView& mainView, QWidget* parent)
    : QDialog(parent)
    , state(trainerState)
    , view(mainView)
{
    setObjectName(QStringLiteral("TASTATUR"));
    setWindowTitle(QStringLiteral("Klicken Sie einen Finger an, um dessen Tippbereich zu sehen!"));
    setModal(false);

    buttons = new QButtonGroup(this);
    buttons->setExclusive(true);
    auto* leftGroup = new QGroupBox(QStringLiteral("Linke Hand"), this);
    auto* leftRow = new QHBoxLayout(leftGroup);
    auto* rightGroup = new QGroupBox(QStringLiteral("Rechte Hand"), this);
    auto* rightRow = new QHBoxLayout(rightGroup);
    QPushButton* thumb = nullptr;
    for (const Finger& finger : fingers()) {
        QPushButton* b = fingerButton(finger, this);
        buttons->addButton(b, finger.buttonId);
        // Ids 451 to 454 are the left hand and 457 to 460 the right. The table must keep an entry
        // 455, because thumb is dereferenced right after the loop.
        if (finger.buttonId < 455)
            leftRow->addWidget(b);
        else if (finger.buttonId > 455)
            rightRow->addWidget(b);
        else
            thumb = b;
    }
    thumb->setMinimumWidth(2 * 72);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(leftGroup, 0, 0);
    layout->addWidget(rightGroup, 0, 2);
    layout->addWidget(thumb, 1, 0, 1, 3, Qt::AlignHCenter);
    layout->setColumnMinimumWidth(1, 24);

    connect(buttons, &QButtonGroup::idClicked, this, &FingerMapWindow::fingerClicked);
    connect(&blinkTimer, &QTimer::timeout, this, &FingerMapWindow::blink);

    // The keyboard starts on the first finger: Space shows it, the arrows and Tab go on.
    buttons->button(fingers().front().buttonId)->setFocus();

    state.fingerMapOpen = true;
    // The timer runs before any click, but selected is still 0 then and matches no finger, so
    // nothing lights up.
    blinkTimer.start(blinkPeriodMs);

    // Below the main window where the screen has room, so the keyboard stays in sight.
    adjustSize();
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect outer = main->frameGeometry();
        const QRect screen = main->screen() ? main->screen()->availableGeometry() : outer;
        const int x = outer.center().x() - frameGeometry().width() / 2;
        // With a screen bottom of 1079 and a height of 150, a main window ending at 899 gives y =
        // 900; one ending at 1000 gives 929, so the map overlaps it rather than leaving the
        // screen. The maximum with left and top then keeps the upper left corner visible.
        const int y = std::min(outer.bottom() + 1, screen.bottom() - frameGeometry().height());
        move(std::max(screen.left(), x), std::max(screen.top(), y));
    }
}

QWidget* FingerMapWindow::control(int id) const
{
    return findControl(this, id);
}

void FingerMapWindow::fingerClicked(int buttonId)
{
    // The former finger's keys are released before selected changes, since blink only reaches the
    // selected finger and would leave them lit.
    lightFinger(selected, false);
    selected = buttonId;
    showText = true;
    lightFinger(selected, true);
    if (QAbstractButton* b = buttons->button(selected))
        b->setChecked(true);
}

void FingerMapWindow::blink()
{
    // The text is written on the click alone; clearing the flag keeps the ticks from repainting
    // the strip every 100 ms.
    showText = false;
    blinkOn = !blinkOn;
    lightFinger(selected, blinkOn);
}

void FingerMapWindow::lightFinger(int buttonId, bool on)
{
    for (const Finger& finger : fingers()) {
        if (finger.buttonId != buttonId)
            continue;
        for (int key : finger.keys)
            view.setKeyHighlight(key, on);
        if (showText)
            showFingerText(QString::fromUtf8(finger.text));
        return;
    }
}

void FingerMapWindow::showFingerText(const QString& text)
{
    // Written straight into the strip: a running-text draw would adapt the tempo to its width.
    const Settings& s = state.settings;
    const QColor colour = s.runningTextColour == 1 ? QColor(0, 255, 0) : colourFromRef(s.runningTextColour);
    view.paintRunningText(text, colour, colourFromRef(s.runningTextBackground));
}

void FingerMapWindow::closeMap()
{
    if (closed)
        return;
    // Set first, so that a further call, for instance from done after closeEvent, returns at once.
    closed = true;
    state.fingerMapOpen = false;
    blinkTimer.stop();
    showText = false;
    // The keys are released after the timer has stopped, so no later tick can light them again.
    lightFinger(selected, false);
    hide();
    // Deletion waits for the event loop because closeMap can run inside one of this window's own
    // event handlers.
    deleteLater();
}

void FingerMapWindow::done(int)
{
    // Esc and every button that ends a dialog come here.
    closeMap();
}

void FingerMapWindow::closeEvent(QCloseEvent* event)
{
    closeMap();
    event->accept();
}
