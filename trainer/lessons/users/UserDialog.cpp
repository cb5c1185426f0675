/*
 * Shows the program information and turns an entry of the drop-down list into the chosen user. A
 * change in the list and the "&Danke" button both lead to applyUserChoice, which stores the
 * position, then adds a name, deletes one or remembers the entry. Only the button can go on from
 * there to close the dialog, and only when the name yields usable file paths. UserProfiles does
 * the work on the list and the files; each successful change there is followed by a refill, during
 * which the list's signals are ignored.
 */
#include "trainer/lessons/users/UserDialog.h"

#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "platform/PngPixmap.h"
#include "platform/Services.h"
#include "trainer/core/Helpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UserDialog::UserDialog(const QString& programDir, bool sounds, QWidget* parent)
    : QDialog(parent)
    , profiles(programDir)
    , messageSounds(sounds)
{
    setObjectName(QStringLiteral("ABOUT"));
    setWindowTitle(QStringLiteral("INFO"));

    auto* icon = new QLabel(this);
    icon->setPixmap(
        platform::pngPixmap(QStringLiteral(":/FINGRICO.png")).scaled(64, 64, Qt::KeepAspectRatio, Qt::FastTransformation));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* name = new QLabel(QStringLiteral("TASTAVOX"), this);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    name->setFont(big);

    // An application that has set no version is shown as 1.0.
    const QString version = QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral("1.0")
                                                                             : QCoreApplication::applicationVersion();
    auto* text = new QLabel(QStringLiteral("Der Zehn-Finger-Tastaturtrainer\n"
                                           "für die deutsche Tastatur\n\n"
                                           "Version %1")
                                .arg(version),
        this);
    text->setTextFormat(Qt::PlainText);

    list = new QComboBox(this);
    tagControl(list, listId);
    list->setMinimumContentsLength(18);
    auto* prompt = new QLabel(QStringLiteral("Geben Sie Ihren Namen ein :"), this);
    prompt->setBuddy(list);

    auto* thanks = new QPushButton(QStringLiteral("&Danke"), this);
    tagControl(thanks, thanksId);
    // As the default button it also answers the Enter key.
    thanks->setDefault(true);
    thanks->setAutoDefault(true);
    connect(thanks, &QPushButton::clicked, this, [this] { applyUserChoice(Trigger::thanks); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(thanks);

    auto* column = new QVBoxLayout;
    column->addWidget(name);
    column->addWidget(text);
    column->addSpacing(12);
    column->addWidget(prompt);
    column->addWidget(list);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addLayout(column, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // This is a warning only: the list is filled and the dialog can be used all the same.
    if (profiles.keyListLength() > UserProfiles::keyListWarnLength)
        say(10, QStringLiteral("Bitte löschen Sie erst einen Namen, um einen neuen hinzuzufügen."),
            QStringLiteral("Info"), platform::mb::IconInformation);
    fillList(profiles.lastChoice());
    // Connected after the first fill, so opening the dialog does not count as a choice. Later
    // fills emit the signal too, and the flag keeps them from asking for a name or storing a
    // position in the middle of the rebuild.
    connect(list, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling)
            applyUserChoice(Trigger::selectionChange);
    });
    list->setFocus();
}

QWidget* UserDialog::control(int id) const
{
    return findControl(this, id);
}

// Puts the names in reverse order of the INI file, followed by the two command entries. With three
// names, positions 0 to 2 are names, 3 adds and 4 deletes; a stored position of 5 or -1 falls back
// to 0. With no names, position 0 is the entry for a new name.
void UserDialog::fillList(int select)
{
    filling = true;
    list->clear();
    const QStringList names = profiles.names();
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        list->addItem(*it);
    list->addItem(newNameEntry());
    list->addItem(deleteNameEntry());
    list->setCurrentIndex(select >= 0 && select < list->count() ? select : 0);
    filling = false;
}

void UserDialog::say(int beepCode, const QString& text, const QString& title, int icon)
{
    beepMessageBox(messageSounds, beepCode, this, text, title, platform::mb::Ok | icon);
}

void UserDialog::applyUserChoice(Trigger trigger)
{
    (void)profiles.storeChoice(list->currentIndex());
    // The command entries are recognised by their text. They begin with spaces, which checkName
    // refuses at the start of a name, so a name added here cannot be mistaken for one.
    const QString entry = list->currentText();
    if (entry == newNameEntry()) {
        if (!addName() || trigger == Trigger::selectionChange)
            return;
    }
    else if (entry == deleteNameEntry()) {
        // The dialog stays open after a deletion: the deleted name must never become the user.
        deleteName();
        return;
    }
    else {
        chosen = entry;
    }
    // Picking from the list only prepares the choice; the dialog waits for "&Danke". With the
    // button, a name that was just added goes straight on to the path check.
    if (trigger == Trigger::selectionChange)
        return;
    UserPaths paths;
    QString why;
    // The INI file can be edited by hand, so even a listed name may give no usable path. The
    // choice is then cleared and the dialog stays open.
    if (!profiles.pathsOf(chosen, paths, &why)) {
        say(10, why, chosen, platform::mb::IconExclamation);
        chosen.clear();
        return;
    }
    // Reached only when this same call has set the chosen name, either from the entry or in
    // addName.
    accept();
}

// Returns true only when the user is entered in the list and the files are created; cancelling, a
// refused name and a failed write all give false and leave the earlier choice as it was.
bool UserDialog::addName()
{
    const std::optional<QString> typed = platform::services().dialogs->inputText(this,
        QStringLiteral("Neuer Username"), QStringLiteral("Geben Sie bitte Ihren Namen ein :"), QString(),
        UserProfiles::maxNameLength);
    if (!typed)
        return false;
    // Only a refusal is explained to the learner. Any other verdict that is not acceptance, as for
    // a single typed letter, ends without a box.
    const NameCheck check = UserProfiles::checkName(*typed);
    if (check.verdict == NameCheck::Verdict::refused)
        say(10, check.message, QStringLiteral("Neuer Username"), platform::mb::IconExclamation);
    if (!check.accepted())
        return false;
    QString message;
    switch (profiles.addUser(check, message)) {
    case UserProfiles::AddResult::filesExist:
        say(10, message, profiles.userFile(check.stem, QStringLiteral(".LEK")), platform::mb::IconExclamation);
        return false;
    case UserProfiles::AddResult::failed:
        say(20, message, QStringLiteral("Neuer Username"), platform::mb::IconStop);
        return false;
    case UserProfiles::AddResult::added:
        break;
    }
    // The name is taken from the check, not from the list, so it does not depend on where the
    // refill puts it.
    chosen = check.name;
    // The stored position must follow the refill. With two names the entry for a new name is
    // position 2; after a third name is added, position 2 is a name, so the old number would
    // select something else.
    fillList(0);
    (void)profiles.storeChoice(0);
    return true;
}

// The name is typed, not picked, and must be confirmed. An unknown name or one under two
// characters ends the deletion without a message.
void UserDialog::deleteName()
{
    const std::optional<QString> typed = platform::services().dialogs->inputText(this,
        QStringLiteral("Lösche Username"), QStringLiteral("Geben Sie den zulöschenden Namen ein :"), QString(),
        UserProfiles::maxNameLength);
    if (!typed || typed->size() < 2)
        return;
    // Upper and lower case do not matter in what is typed, but deleteUser needs the exact spelling
    // of the list, which this returns.
    const QString stored = profiles.storedName(*typed);
    if (stored.isEmpty())
        return;
    if (beepMessageBox(messageSounds, 40, this, QStringLiteral("Wollen Sie %1 wirklich löschen?").arg(stored),
            QStringLiteral("Lösche Username"), platform::mb::YesNo | platform::mb::IconQuestion)
        != platform::answer::Yes)
        return;
    QString message;
    const bool whole = profiles.deleteUser(stored, message);
    // The list is read again because deleteUser also reports false when the name is gone but some
    // of its files remain. Such a user still counts as deleted for the caller.
    if (!profiles.names().contains(stored))
        deleted << stored;
    if (!whole && !message.isEmpty())
        say(20, message, QStringLiteral("Lösche Username"), platform::mb::IconExclamation);
    // Removing a name shifts the entries after it, so the list is rebuilt and position 0 stored.
    fillList(0);
    (void)profiles.storeChoice(0);
}
