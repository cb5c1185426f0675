/*
 * Lets the learner change fonts and colours on a private copy of the settings, with a preview that
 * follows the copy. Each font choice, list selection or return to the defaults writes into working
 * and then calls refreshPreview, which rebuilds both fonts and redraws. The font choosers read
 * those rebuilt fonts in turn, so working and the two QFont members have to stay in step. The
 * check box is the exception: its state enters the copy only in accept, which then transfers the
 * edited fields to the shared settings. Cancelling simply drops the copy.
 */
#include "trainer/lessons/FontColourDialog.h"

#include "platform/Codepage.h"
#include "platform/Desktop.h"
#include "platform/DialogControls.h"
#include "platform/Services.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/core/TrainerState.h"
#include "trainer/lessons/AppearancePreview.h"
#include "trainer/lessons/ColourList.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Stored in runningTextColour, this value is a mode and not a colour, so it has to be tested for
// before the field goes through colourFromRef.
constexpr int32_t trafficLightColours = 1;
// The text colour accept falls back on when the traffic-light mode is switched off and no plain
// colour is held in its place.
constexpr int32_t white = 0x00FFFFFF;

// The character height the font really has, so the font dialog starts from the size on screen
// whatever sign or zero the settings file holds.
int shownPixelHeight(const QFont& font)
{
    // QFont reports a pixel size of -1 when its size was set in points; QFontInfo then supplies
    // the size of the font actually used.
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// Family, weight and italic come from the settings values, but the height comes from the built
// font, because the stored number may be zero or negative. The colour is left for the caller to
// fill in.
platform::FontChoice choiceOf(const QByteArray& face, const QFont& font, int weight, bool italic)
{
    platform::FontChoice choice;
    choice.family = platform::fromWin1252(face);
    choice.pixelHeight = shownPixelHeight(font);
    choice.weight = weight;
    choice.italic = italic;
    return choice;
}

// Heights are kept positive: a positive stored height asks for that character height, which is
// what the font dialog shows, so the size survives a save and a restart.
int16_t storedHeight(int pixelHeight)
{
    // Clamping comes before the cast: a height of 40000 becomes 32767 instead of wrapping to a
    // negative number in 16 bits, and 0 becomes 1.
    return int16_t(std::clamp(pixelHeight, 1, 32767));
}

int16_t storedWeight(int weight)
{
    return int16_t(std::clamp(weight, 0, 1000));
}

QPushButton* button(const QString& text, int id, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    tagControl(b, id);
    return b;
}

} // namespace

FontColourDialog::FontColourDialog(TrainerState& trainerState, QWidget* parent)
    : QDialog(parent)
    , state(trainerState)
    , working(trainerState.settings)
{
    setObjectName(QStringLiteral("SCHRIFT_FARBE"));
    setWindowTitle(QStringLiteral("Schrift & Farbe"));

    auto* runningFontButton = button(QStringLiteral("&Lauftext-Schrift ->"), 101, this);
    auto* keyboardFontButton = button(QStringLiteral("&Tastatur-Schrift ->"), 102, this);
    preview = new AppearancePreview(this);

    // The running text's background offers no patterns, while the list for the window background
    // below does.
    runningBackgroundList = new ColourList(ColourList::Patterns::none, this);
    runningBackgroundList->setAccessibleName(QStringLiteral("Hintergrundfarbe Lauftext"));
    tagControl(runningBackgroundList, 103);
    windowBackgroundList = new ColourList(ColourList::Patterns::first, this);
    windowBackgroundList->setAccessibleName(QStringLiteral("Hintergrundfarbe Tastatur"));
    tagControl(windowBackgroundList, 104);
    auto* runningLabel = new QLabel(QStringLiteral("Lauftext :"), this);
    runningLabel->setBuddy(runningBackgroundList);
    auto* windowLabel = new QLabel(QStringLiteral("Tastatur :"), this);
    windowLabel->setBuddy(windowBackgroundList);

    trafficLightBox = new QCheckBox(QStringLiteral("3 farbiger Lauftext (Ampelfarben entspr. Textposition)"), this);
    tagControl(trafficLightBox, 105);

    auto* okButton = button(QStringLiteral("&Ok"), 1, this);
    okButton->setDefault(true);
    auto* defaultsButton = button(QStringLiteral("&Standard"), 200, this);
    auto* cancelButton = button(QStringLiteral("&Abbrechen"), 2, this);

    auto* fontColumn = new QVBoxLayout;
    fontColumn->addWidget(runningFontButton);
    fontColumn->addWidget(keyboardFontButton);
    fontColumn->addStretch(1);

    auto* colourGroup = new QGroupBox(QStringLiteral("Hintergrundfarbe"), this);
    auto* colourGrid = new QGridLayout(colourGroup);
    colourGrid->addWidget(runningLabel, 0, 0);
    colourGrid->addWidget(runningBackgroundList, 0, 1);
    colourGrid->addWidget(windowLabel, 1, 0);
    colourGrid->addWidget(windowBackgroundList, 1, 1);
    colourGrid->setColumnStretch(1, 1);

    auto* choices = new QHBoxLayout;
    choices->addLayout(fontColumn);
    choices->addSpacing(12);
    choices->addWidget(colourGroup, 1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(defaultsButton);
    buttonRow->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(preview);
    layout->addLayout(choices);
    layout->addWidget(trafficLightBox);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);

    // Each call starts with the widget the previous one ended on, which Qt needs to build one
    // continuous chain.
    setTabOrder(runningFontButton, keyboardFontButton);
    setTabOrder(keyboardFontButton, runningBackgroundList);
    setTabOrder(runningBackgroundList, windowBackgroundList);
    setTabOrder(windowBackgroundList, trafficLightBox);
    setTabOrder(trafficLightBox, okButton);
    setTabOrder(okButton, defaultsButton);
    setTabOrder(defaultsButton, cancelButton);

    runningBackgroundList->selectValue(working.runningTextBackground);
    windowBackgroundList->selectValue(working.keyboardBackground);
    trafficLightBox->setChecked(working.runningTextColour == trafficLightColours);
    // This first call also fills runningFont and keyboardFont, which the font choosers need for
    // their starting height.
    refreshPreview();

    connect(runningFontButton, &QPushButton::clicked, this, &FontColourDialog::chooseRunningFont);
    connect(keyboardFontButton, &QPushButton::clicked, this, &FontColourDialog::chooseKeyboardFont);
    connect(defaultsButton, &QPushButton::clicked, this, &FontColourDialog::restoreDefaults);
    // accept is virtual, so this connection reaches the override below and the copy is transferred
    // before the dialog closes.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after the set-up selection, so only the learner's choice changes the copy.
    connect(runningBackgroundList, &QComboBox::currentIndexChanged, this,
        [this] { takeColour(*runningBackgroundList, working.runningTextBackground); });
    connect(windowBackgroundList, &QComboBox::currentIndexChanged, this,
        [this] { takeColour(*windowBackgroundList, working.keyboardBackground); });
    runningFontButton->setFocus();
}

QWidget* FontColourDialog::control(int id) const
{
    return findControl(this, id);
}

void FontColourDialog::chooseRunningFont()
{
    platform::FontChoice choice = choiceOf(
        working.runningFontName, runningFont, working.runningFontWeight, working.runningFontItalic != 0);
    // The traffic-light value is no colour; the dialog starts from the green the preview shows.
    choice.colour = working.runningTextColour == trafficLightColours ? QColor(0, 255, 0)
                                                                     : colourFromRef(working.runningTextColour);
    // A cancelled font dialog returns here before anything is written, so working and the preview
    // stay as they were.
    if (!platform::services().fileDialogs->chooseFont(this, choice, true))
        return;
    working.runningFontName = platform::toWin1252(choice.family);
    working.runningFontSize = storedHeight(choice.pixelHeight);
    working.runningFontWeight = storedWeight(choice.weight);
    working.runningFontItalic = choice.italic ? 1 : 0;
    // Red 1 would read back as the traffic-light value; a black no one can tell from it is kept.
    const int32_t colour = refFromColour(choice.colour);
    working.runningTextColour = colour == trafficLightColours ? 0 : colour;
    refreshPreview();
}

void FontColourDialog::chooseKeyboardFont()
{
    // The keyboard font has no italic setting, so the choice starts upright, and neither its
    // italic flag nor its colour is read back.
    platform::FontChoice choice
        = choiceOf(working.keyboardFontName, keyboardFont, working.keyboardFontWeight, false);
    if (!platform::services().fileDialogs->chooseFont(this, choice, false))
        return;
    working.keyboardFontName = platform::toWin1252(choice.family);
    working.keyboardFontSize = storedHeight(choice.pixelHeight);
    working.keyboardFontWeight = storedWeight(choice.weight);
    refreshPreview();
}

void FontColourDialog::restoreDefaults()
{
    // A default-constructed Settings supplies the standard values. Only the fields this dialog
    // edits are reset, the same ten that accept transfers; a new field belongs in both places.
    const Settings defaults;
    working.runningFontName = defaults.runningFontName;
    working.runningFontSize = defaults.runningFontSize;
    working.runningFontWeight = defaults.runningFontWeight;
    working.runningFontItalic = defaults.runningFontItalic;
    working.keyboardFontName = defaults.keyboardFontName;
    working.keyboardFontSize = defaults.keyboardFontSize;
    working.keyboardFontWeight = defaults.keyboardFontWeight;
    working.runningTextBackground = defaults.runningTextBackground;
    working.keyboardBackground = defaults.keyboardBackground;
    working.runningTextColour = defaults.runningTextColour;
    // The lists are already connected, so a changed selection runs takeColour and redraws. Since
    // working is complete by now, that preview never mixes old and default values.
    runningBackgroundList->selectValue(working.runningTextBackground);
    windowBackgroundList->selectValue(working.keyboardBackground);
    // Still needed after the selections: when both lists already show their defaults no index
    // changes, and the restored fonts would not appear.
    refreshPreview();
}

// value refers to a field of working, so the assignment changes the copy directly. A selection
// without a value leaves the field as it was.
void FontColourDialog::takeColour(const ColourList& list, int32_t& value)
{
    if (const auto selected = list.selectedValue())
        value = *selected;
    refreshPreview();
}

void FontColourDialog::refreshPreview()
{
    // The fonts are built before showLook because it receives them together with the colours; call
    // this after every change to working.
    runningFont = makeRunningTextFont(working);
    keyboardFont = makeKeyboardFont(working);
    preview->showLook({ runningFont, keyboardFont, working.runningTextBackground, working.keyboardBackground,
        working.runningTextColour });
}

void FontColourDialog::accept()
{
    // The check box decides last. Ticked, it stores 1 whatever colour was held; cleared, it turns
    // a held 1 into white and keeps any other colour, so 0x0000FF00 stays as it is.
    if (trafficLightBox->isChecked())
        working.runningTextColour = trafficLightColours;
    else if (working.runningTextColour == trafficLightColours)
        working.runningTextColour = white;

    // Fields are copied one by one instead of assigning the whole structure, so settings this
    // dialog does not edit keep their current values and are not set back to those from when it
    // opened.
    Settings& s = state.settings;
    s.runningFontName = working.runningFontName;
    s.runningFontSize = working.runningFontSize;
    s.runningFontWeight = working.runningFontWeight;
    s.runningFontItalic = working.runningFontItalic;
    s.keyboardFontName = working.keyboardFontName;
    s.keyboardFontSize = working.keyboardFontSize;
    s.keyboardFontWeight = working.keyboardFontWeight;
    s.runningTextBackground = working.runningTextBackground;
    s.keyboardBackground = working.keyboardBackground;
    s.runningTextColour = working.runningTextColour;
    // Comes last, so the settings are complete when the caller sees Accepted and rebuilds the main
    // window from them.
    QDialog::accept();
}
