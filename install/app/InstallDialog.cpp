/*
 * Asks for a target directory, checks it, copies the planned files there with a progress bar and
 * creates the menu entries. The copy loop runs on the GUI thread inside start() and handles events
 * between files, so the slots of the other buttons can run nested within it. The flag installing
 * ties them together: start() sets it, quit() clears it, and the loop stops when it finds it
 * cleared. Closing through reject() also leads to quit(), so a running copy is not abandoned
 * without a question.
 */
#include "install/app/InstallDialog.h"

#include "install/app/InstallMessages.h"
#include "install/app/InstallPictures.h"
#include "install/app/PathLabel.h"
#include "install/app/ProgressBox.h"
#include "install/core/FileCopier.h"
#include "install/core/InstallPlan.h"
#include "install/core/ProgramGroup.h"
#include "install/core/TargetPath.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace platform;

namespace {

constexpr char controlIdProperty[] = "controlId";

// Stores the id twice: as a number in the property that control() compares, and as text in the
// object name, such as "103" for the target field.
void tagControl(QWidget* widget, int id)
{
    widget->setProperty(controlIdProperty, id);
    widget->setObjectName(QString::number(id));
}

const QString errorCaption = QStringLiteral("Fehler");

} // namespace

// The group may be null, which means no menu entries. It stays the caller's and must outlive the
// dialog. The widgets belong to the dialog through their Qt parent.
InstallDialog::InstallDialog(const QString& sourceDir, ProgramGroup* group, QWidget* parent)
    : QDialog(parent)
    , source(QDir::cleanPath(sourceDir))
    , programGroup(group)
{
    setObjectName(QStringLiteral("INSTALL"));
    setWindowTitle(QStringLiteral("Installation"));
    setWindowIcon(installPictures::installIcon(32));

    // Background from the "BG" tile, texts black on it.
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(installPictures::backgroundTile()));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* title = new QLabel(QStringLiteral("Installationsprogramm\nfür\nIHREN  TASTAVOX"), this);
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    titleFont.setBold(true);
    title->setFont(titleFont);

    auto* installIcon = new QLabel(this);
    installIcon->setObjectName(QStringLiteral("ICN_INSTALL"));
    installIcon->setPixmap(installPictures::installIcon(48));
    auto* keyboardIcon = new QLabel(this);
    keyboardIcon->setObjectName(QStringLiteral("ICN_KEYBOARD"));
    keyboardIcon->setPixmap(installPictures::keyboardIcon(48));

    promptLabel = new QLabel(QStringLiteral("Ihr gewünschtes Zielverzeichnis :"), this);
    tagControl(promptLabel, 101);
    targetField = new QLineEdit(defaultTarget(QDir::homePath()), this);
    targetField->setAccessibleName(QStringLiteral("Zielverzeichnis"));
    tagControl(targetField, 103);
    promptLabel->setBuddy(targetField);
    fileLabel = new PathLabel(this);
    tagControl(fileLabel, 102);
    progress = new ProgressBox(this);
    tagControl(progress, 100);
    progress->setFixedHeight(30);

    startButton = new QPushButton(QStringLiteral("&START"), this);
    tagControl(startButton, 1);
    // Return in the target field presses START. The other two buttons give up autoDefault so that
    // they do not become the default when they get the focus.
    startButton->setDefault(true);
    helpButton = new QPushButton(QStringLiteral("&Hilfe"), this);
    tagControl(helpButton, 200);
    helpButton->setAutoDefault(false);
    quitButton = new QPushButton(QStringLiteral("&Beenden"), this);
    tagControl(quitButton, 2);
    quitButton->setAutoDefault(false);
    for (QPushButton* b : { startButton, helpButton, quitButton })
        b->setMinimumWidth(100);

    auto* head = new QHBoxLayout;
    head->addWidget(installIcon, 0, Qt::AlignTop);
    head->addWidget(title, 1);
    head->addWidget(keyboardIcon, 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(startButton);
    buttons->addStretch(1);
    buttons->addWidget(helpButton);
    buttons->addStretch(1);
    buttons->addWidget(quitButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->addLayout(head);
    layout->addSpacing(14);
    layout->addWidget(promptLabel);
    layout->addWidget(targetField);
    layout->addSpacing(6);
    layout->addWidget(fileLabel);
    layout->addWidget(progress);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    setFixedWidth(460);
    // The size hint comes from the layout, so this has to follow once everything is in it. Longer
    // texts set later do not resize the window.
    setFixedHeight(sizeHint().height());

    progress->drawFrame();
    connect(startButton, &QPushButton::clicked, this, &InstallDialog::start);
    connect(helpButton, &QPushButton::clicked, this, &InstallDialog::help);
    connect(quitButton, &QPushButton::clicked, this, &InstallDialog::quit);
}

InstallDialog::~InstallDialog() = default;

// Searches all descendants and returns null if none has the id. A widget without the property
// reads as 0, so only ids from 1 up identify a control.
QWidget* InstallDialog::control(int id) const
{
    const auto children = findChildren<QWidget*>();
    for (QWidget* w : children)
        if (w->property(controlIdProperty).toInt() == id)
            return w;
    return nullptr;
}

void InstallDialog::start()
{
    // The event handling in the copy loop can deliver another click on START while the loop is
    // still on the stack. A second copy must not begin inside the first.
    if (installing)
        return;
    const TargetCheck check = prepareTarget(targetField->text(), source, QDir::homePath());
    switch (check.verdict) {
    case TargetVerdict::missing:
        installMessage(this, QStringLiteral("Bitte Zielpfad angeben!"), errorCaption, mb::Ok | mb::IconStop, 20);
        return;
    case TargetVerdict::notAbsolute:
        installMessage(this,
                       QStringLiteral("Bitte den Zielpfad vollständig angeben!\r"
                                      "Er beginnt mit / oder mit ~ für Ihr Heimatverzeichnis."),
                       errorCaption, mb::Ok | mb::IconStop, 20);
        return;
    case TargetVerdict::refused:
        installMessage(this, QStringLiteral("Zielpfad kann nicht angelegt werden!\rWählen Sie einen anderen Namen!"),
                       errorCaption, mb::Ok | mb::IconStop, 20);
        return;
    // Only an explicit Yes goes on with an existing directory. Any other answer leaves the dialog
    // open for another path, with no file copied.
    case TargetVerdict::exists:
        if (installMessage(this, QStringLiteral("Zielpfad existiert schon!\rSoll dieser dennoch benutzt werden?"),
                           errorCaption, mb::YesNo | mb::DefButton2 | mb::IconQuestion, 20)
            != answer::Yes)
            return;
        break;
    case TargetVerdict::created:
        break;
    }

    InstallPlan plan = InstallPlan::scan(source);
    // A new installation over an old one must not wipe out what the user has made with it.
    const QStringList ownFiles = plan.userDataInTarget(check.path);
    // Asked only if such files were found. Any answer but Yes keeps them, and the plan has to be
    // changed here, before the total and the loop below read it.
    if (!ownFiles.isEmpty()
        && installMessage(this,
                          QStringLiteral("Im Zielpfad liegen schon Ihre eigenen Daten:\r\r") + ownFiles.join('\r')
                              + QStringLiteral("\r\rSollen sie durch die Dateien der Installation ersetzt werden?"),
                          QStringLiteral("Installation"), mb::YesNo | mb::DefButton2 | mb::IconQuestion, 20)
            != answer::Yes)
        plan.keepUserData(check.path);

    // The slash at the end lets relative names be appended directly, both in the loop and in
    // createProgramGroup().
    const QString target = check.path + QLatin1Char('/');
    // Set only after all questions are settled, so the early returns above leave START usable for
    // another try.
    installing = true;
    promptLabel->setText(QStringLiteral("Kopiere Dateien in den Zielpfad"));
    progress->drawFrame();

    const qint64 total = plan.totalKilobytes();
    qint64 doneKilobytes = 0;
    for (const PlannedFile& file : plan.files()) {
        // Whole kilobytes, rounded down for each file: 1500 bytes add 1 and 900 bytes add 0. The
        // size is added before the copy, so the bar already includes the file being copied.
        doneKilobytes += file.size / 1024;
        progress->drawBar(InstallPlan::percent(doneKilobytes, total));
        const QString targetPath = target + file.targetRelative;
        fileLabel->setText(targetPath);
        fileLabel->repaint();
        // Lets a click on "&Beenden" through between two files.
        QApplication::processEvents();
        // quit() ran inside processEvents() and was confirmed. No further file is begun, and those
        // already copied stay in the target.
        if (!installing) {
            done(Accepted);
            return;
        }
        if (!copyOneFile(file.source, targetPath))
            return; // stays "installing": START is dead, "&Beenden" asks before it closes
    }
    // Nothing is left to interrupt from here on, so quit() closes without its question.
    installing = false;
    // Sets the full bar outright, also for an empty plan, where the loop has drawn nothing.
    progress->drawBar(100);

    createProgramGroup(target);
    installMessage(this, QStringLiteral("Die Installation ist beendet."), QStringLiteral("Fertig"),
                   mb::Ok | mb::IconInformation, 10);
    done(Accepted);
}

// Returns whether the loop should go on, not whether the file was copied. A negative result is
// shown as text with the question whether to interrupt, so Yes gives false, and any other answer
// skips the file and gives true.
bool InstallDialog::copyOneFile(const QString& sourcePath, const QString& targetPath)
{
    const int result = FileCopier::copyOneFile(sourcePath, targetPath);
    if (result >= 0)
        return true;
    return installMessage(this, copyErrorText(result) + QStringLiteral("\r\rWollen Sie die Installation unterbrechen?"),
                          errorCaption, mb::YesNo | mb::IconQuestion, 20)
        != answer::Yes;
}

void InstallDialog::createProgramGroup(const QString& targetDir)
{
    // Without a group the backdrop has already told the user to set up the icon by hand, so no
    // second message is needed.
    if (!programGroup)
        return;
    // The chain stops at the first failure, so one message covers the group and both entries. The
    // target must end in a slash: "/opt/tastavox/" gives the command "/opt/tastavox/fingrafo".
    const bool made = programGroup->createGroup(QStringLiteral("Ihr Tastavox"))
        && programGroup->addItem(QStringLiteral("tastavox-fingrafo"), QStringLiteral("Der Tastavox"),
                                 { targetDir + QStringLiteral("fingrafo") }, QStringLiteral("input-keyboard"),
                                 QStringLiteral("Zehnfingerschreiben üben"))
        && programGroup->addItem(QStringLiteral("tastavox-hilfe"), QStringLiteral("Hilfe"),
                                 { QStringLiteral("xdg-open"), targetDir + QStringLiteral("help/201.html") },
                                 QStringLiteral("help-browser"), QStringLiteral("Hilfe zum Tastavox"));
    if (!made)
        installMessage(this, QStringLiteral("Der Programm Manager will nicht. Sie müssen das Icon selbst einrichten."),
                       errorCaption, mb::Ok | mb::IconExclamation, 20);
}

// Closes at once when no copy is under way and asks first otherwise. During a copy it runs nested
// in start(), which goes on after this returns and learns of the decision only through the flag.
void InstallDialog::quit()
{
    if (installing
        && installMessage(this, QStringLiteral("Wollen Sie wirklich die Installation unterbrechen?"),
                          QStringLiteral("Installation abbrechen"), mb::YesNo | mb::DefButton2 | mb::IconStop, 40)
            != answer::Yes)
        return;
    installing = false;
    // The result is Accepted after a cancelled installation too, so the caller cannot tell the
    // outcome from it.
    done(Accepted);
}

// QDialog calls this for Escape and for the window's close button, so both get the same question
// as the button.
void InstallDialog::reject()
{
    quit();
}

// Can also be opened during a copy, between two files. The loop then waits until the message has
// been answered.
void InstallDialog::help()
{
    installMessage(this,
                   QStringLiteral("Dieses Installationsprogramm kopiert alle Dateien von  ") + source
                       + QStringLiteral("  in das gewünschte Zielverzeichnis und erzeugt eine Programmgruppe mit "
                                        "einem Icon.")
                       + QStringLiteral("\r\rDie Dateien WIN.INI, SYSTEM.INI, AUOTEXEC.BAT und CONFIG.SYS werden nicht "
                                        "verändert.")
                       + QStringLiteral("\rEs werden keine Dateien in Ihrem Windowsverzeichnis abgelegt."),
                   QStringLiteral("Hilfe"), mb::Ok, 10);
    progress->drawFrame();
}
