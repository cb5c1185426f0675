/*
 * Builds the window, brings up the user's data and then passes events between Qt, the engine and
 * the router. Keystrokes, menu items and the context menu all meet in command(), which sends key
 * codes to the engine and the rest to the router. Timers come back through onTimer(), and the
 * engine draws and reports through the view methods at the end. The client area is painted in
 * eventFilter(), whose first paint starts the clock. Closing runs through closeEvent(), canClose()
 * and done().
 */
#include "trainer/app/TrainerWindow.h"

#include "platform/Desktop.h"
#include "platform/Media.h"
#include "platform/PngPixmap.h"
#include "platform/Services.h"
#include "trainer/app/BandedFill.h"
#include "trainer/app/FeatureSet.h"
#include "trainer/core/Helpers.h"
#include "trainer/app/KeyCommandFilter.h"
#include "trainer/app/MainMenu.h"
#include "trainer/app/CommandTable.h"
#include "trainer/app/RunningTextStrip.h"
#include "trainer/app/ScreenKeyboard.h"
#include "trainer/core/SettingsStore.h"
#include "trainer/app/StatusLine.h"
#include "trainer/app/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


// The order matters: the paths come first because the file check and the settings use them, the
// widgets exist before FeatureSet receives the window, and the user is chosen before that user's
// lesson number is read. The application-wide key filter goes in last, when everything its
// callbacks reach is ready.
TrainerWindow::TrainerWindow(const QString& programDir)
{
    setWindowTitle(restTitle);
    // From a pixmap: an icon from a file path has Qt try its image plugins first.
    setWindowIcon(QIcon(platform::pngPixmap(QStringLiteral(":/FINGRICO.png"))));

    buildPaths(programDir);
    // Runs before loadSettings(), so a message shown here uses the initial sound setting, not the
    // loaded one.
    checkLessonFile();

    // The on-screen keyboard, the fields and the menu; the window spans the screen's width.
    const WindowPlacement placement(*this);
    client = new QWidget(this);
    // Qt no longer clears the background, so the Paint branch of eventFilter() has to cover every
    // exposed pixel itself.
    client->setAttribute(Qt::WA_OpaquePaintEvent);
    client->installEventFilter(this);
    setCentralWidget(client);
    keyboard = std::make_unique<ScreenKeyboard>(*client, placement.layout(), [this] { onChildClicked(); });
    statusLine = new StatusLine(client);
    menu = std::make_unique<MainMenu>(*menuBar(), *this);
    connectMenu();
    move(placement.topLeft());
    resize(placement.layout().windowSize);

    // Started from the event loop so that opening the audio device never holds up the first
    // window on screen.
    QTimer::singleShot(0, this, [this] { platform::services().wav->playAsync(state.programDir + "ZIRPO.WAV"); });

    features = std::make_unique<FeatureSet>(*this);

    // The information dialog chooses the user; everything read below comes from that user's files.
    engine.hooks.showUserDialog();
    state.lessonNumber = readLessonNumber(state.currentUser, state.settingsPath);
    state.methodText = methodLabel(TrainingMethod::lessons);
    engine.prepareDemo();
    loadSettings(state.settings, state.settingsPath);
    // Needs the loaded settings and the finished keyboard, since it builds the fonts and brush
    // from the one and applies them to the other.
    applyAppearance();

    state.method = TrainingMethod::lessons;
    state.pianoMode = false;
    state.studioMode = false;
    state.hangmanRunning = false;
    state.drill = FingerDrillSettings {};

    setupWindow();

    keyFilter = new KeyCommandFilter(
        *this, [this](int id) { command(id); }, [this](int id) { engine.hooks.instrumentKeyUp(id); });
    qApp->installEventFilter(keyFilter);
}

// The filter watches the whole application and its callbacks use the engine and the router. It is
// taken off here because those members are destroyed right after this body.
TrainerWindow::~TrainerWindow()
{
    if (keyFilter)
        qApp->removeEventFilter(keyFilter);
}

void TrainerWindow::buildPaths(const QString& programDir)
{
    QString dir = programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir;
    // File names are appended directly, so the slash must be there: "/opt/t" becomes "/opt/t/" and
    // then "/opt/t/IDB.DAT".
    if (!dir.endsWith('/'))
        dir += '/';
    state.programDir = dir;
    state.lessonStatsPath = dir + QStringLiteral("STATIST.DAT");
    state.keyStatsPath = dir + QStringLiteral("IDB.DAT");
    state.lessonFilePath = dir + QStringLiteral("FINGRAFO.DAT");
    state.settingsPath = dir + QStringLiteral("FINGRAFO.INI");
}

// Tries to open the lesson file and reports why it cannot be used. Only a missing file moves
// lessonFilePath to the current directory; with any other cause the path stays as it is. The
// program goes on in every case.
void TrainerWindow::checkLessonFile()
{
    const QByteArray encoded = QFile::encodeName(state.lessonFilePath);
    struct stat info {};
    const int fd = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC);
    // Kept at once, because later calls may change errno.
    const int openError = fd < 0 ? errno : 0;
    // Opening a directory read-only succeeds on POSIX systems, so success alone does not prove
    // that this is a file.
    const bool isDirectory = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    if (fd >= 0)
        ::close(fd);
    if (fd >= 0 && !isDirectory)
        return;
    // A file that is there but cannot be used is named with its real cause.
    QString cause;
    if (isDirectory)
        cause = QStringLiteral("FINGRAFO.DAT ist ein Verzeichnis, keine Datei.");
    else if (openError == ELOOP)
        cause = QStringLiteral("FINGRAFO.DAT ist eine Verknüpfung, die im Kreis verweist.");
    else if (openError == EACCES || openError == EPERM)
        cause = QStringLiteral("Keine Berechtigung, die Datei FINGRAFO.DAT zu lesen.");
    else if (openError != ENOENT && openError != ENOTDIR)
        cause = QStringLiteral("Die Datei FINGRAFO.DAT kann nicht gelesen werden: %1").arg(QString::fromLocal8Bit(std::strerror(openError)));
    // The cause stays empty for ENOENT and ENOTDIR, which both mean that there is no such file;
    // they get the longer message below.
    if (!cause.isEmpty()) {
        beepMessageBox(state.settings.messageSounds, 20, this, cause, state.lessonFilePath,
            platform::mb::Ok | platform::mb::IconStop);
        return;
    }
    MessageText& m = messageText();
    m.clear();
    m.append(QStringLiteral("Kann die Datei FINGRAFO.DAT nicht finden! FINGRAFO.DAT muß sich im gleichem "))
        .append(QStringLiteral("Verzeichnis befinden wie FINGRAFO.EXE! Bitte im Programm-Manager unter "
                               "Datei/Eigenschaften.../ im "))
        .append(QStringLiteral("Arbeitsverzeichnis das TASTAVOX-Verzeichnis angeben.\rFalls Sie die Datei "))
        .append(QStringLiteral("nicht besitzen, schreiben Sie mir bitte. Adresse steht in der INFO-Box. "));
    beepMessageBox(state.settings.messageSounds, 20, this, m.text(), state.lessonFilePath,
        platform::mb::Ok | platform::mb::IconStop);
    // The second place to look is the directory the program was started from; whether the file
    // exists there is not tested here.
    state.lessonFilePath = QDir::current().absoluteFilePath(QStringLiteral("FINGRAFO.DAT"));
}

void TrainerWindow::setupWindow()
{
    // Desktops without a window menu get the information item in the window's context menu.
    // The exercise rests while that menu is open, as with the menu bar.
    client->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* about = new QAction(QStringLiteral("&Über den TASTAVOX ..."), client);
    connect(about, &QAction::triggered, this, [this] { command(CommandId::about); });
    client->addAction(about);
    connect(client, &QWidget::customContextMenuRequested, this, [this, about](const QPoint& at) {
        router.menuOpened();
        if (state.demoRunning)
            engine.stopDemo();
        // As with an open menu the running text stops but the time goes on; the information
        // dialog started from here takes its own time out of the exercise. Bracketing the menu
        // with the clock pause too would count that dialog's time twice.
        const bool resting = state.exerciseRunning;
        // Only a running exercise has its text stopped and later resumed; a demo was already ended
        // above.
        if (resting)
            stopTimer(TimerId::runningText);
        // The popup lives only for this call, while the action belongs to the client and can be
        // shown again next time.
        QMenu popup(client);
        popup.addAction(about);
        popup.exec(client->mapToGlobal(at));
        // exec() returns only after the menu has closed, and a command may have ended the exercise
        // meanwhile, so the state is asked again. The period is kept at 1 ms or more.
        if (resting && state.exerciseRunning)
            startTimer(TimerId::runningText, std::max<int>(1, state.settings.tempoPeriod));
    });

    setControlText(ControlId::tempoField, QString::number(state.tempoNumber()));
    setControlText(ControlId::lessonField, QString::number(state.lessonNumber));
    // Measured once; areaWidth() returns this stored number from then on.
    stripWidth = keyboard->strip()->clientWidth();
    // Key buttons are numbered by character code: 252, 246 and 228 are the Latin-1 codes of the
    // small ü, ö and ä, and the captions show the capitals.
    setControlText(252, QStringLiteral("Ü"));
    setControlText(246, QStringLiteral("Ö"));
    setControlText(228, QStringLiteral("Ä"));
}

// Call this again after any change to the fonts or colours in state.settings. The keyboard font is
// handed to the controls, but runningFont is only kept here and passed along with each measuring
// and painting of the running text.
void TrainerWindow::applyAppearance()
{
    runningFont = makeRunningTextFont(state.settings);
    keysFont = makeKeyboardFont(state.settings);
    background = makeBackgroundBrush(state.settings.keyboardBackground);
    keyboard->applyKeyboardFont(keysFont);
    keyboard->strip()->setEmptyBackground(colourFromRef(state.settings.runningTextBackground));
    client->update();
}

void TrainerWindow::connectMenu()
{
    for (const auto& [id, action] : menu->actions()) {
        // Qt has already flipped a checkable item when triggered arrives, so flipping it again
        // restores the old mark; setMenuItemChecked() sets the new one. setChecked() does not emit
        // triggered, so the command runs once. The id and action are copied because the slot
        // outlives the loop.
        connect(action, &QAction::triggered, this, [this, action = action, id = id](bool) {
            // A check mark follows the program's state, not the click.
            if (action->isCheckable())
                action->setChecked(!action->isChecked());
            command(id);
        });
        connect(action, &QAction::hovered, this, [this, id = id] { showHint(id); });
    }
    for (QMenu* m : menu->allMenus()) {
        connect(m, &QMenu::aboutToShow, this, [this] { showHint(0); });
        connect(m, &QMenu::aboutToHide, this, [this] { showHint(0); });
    }
    // The "&Galgenraten" submenu title is highlighted like an item without a hint.
    QMenu* game = menu->allMenus().back();
    connect(game->menuAction(), &QAction::hovered, this, [this] { showHint(0); });
    // The bar also reports a mouse merely passing over it; only a bar walked with the keyboard
    // (after Alt) counts as an open menu. Opened popups report themselves above.
    connect(menuBar(), &QMenuBar::hovered, this, [this](QAction* a) {
        if (menuBar()->hasFocus())
            showHint(MainMenu::commandOf(a));
    });
}

// ---- commands ----

void TrainerWindow::command(int id)
{
    // A key code such as 65 goes to the engine and first ends a help pause, because a key reaching
    // this window means the learner is back. A menu command such as 501 goes to the router.
    if (id >= firstKeyCommand && id <= lastKeyCommand) {
        helpPause.end();
        engine.defCommandProc(id);
    }
    else
        router.dispatch(id);
}

void TrainerWindow::changeEvent(QEvent* event)
{
    // The event also arrives when the window loses activation, and then the pause must go on.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        helpPause.end();
    QMainWindow::changeEvent(event);
}

void TrainerWindow::closeConfirmedWindow()
{
    // Set before close(), because closeEvent() runs inside that call and uses the flag up.
    closeConfirmed = true;
    close();
}

// Each highlighted item stops the running text and ends a demo. An item with a hint leaves the
// text stopped; an empty hint restarts it if an exercise is running and brings back the method
// text. Id 0 stands for no item, so closing a menu resumes the exercise this way.
void TrainerWindow::showHint(int id)
{
    router.menuOpened();
    stopTimer(TimerId::runningText);
    if (state.demoRunning)
        engine.stopDemo();
    QString hint = menuHint(id);
    if (hint.isEmpty()) {
        if (state.exerciseRunning)
            startTimer(TimerId::runningText, state.settings.tempoPeriod);
        hint = state.methodText;
    }
    showStatus(hint, StatusField::text);
}

void TrainerWindow::onChildClicked()
{
    if (state.demoRunning)
        engine.stopDemo();
}

// ---- closing ----

bool TrainerWindow::canClose()
{
    // The two clock edges bracket the question so that the time spent answering does not count.
    // They belong together, so no path may return between them.
    engine.pauseClock(PauseEdge::begin);
    bool allow = false;
    const int style = platform::mb::YesNo | platform::mb::IconQuestion;
    if (state.demoRunning) {
        // A demo or an exercise uses up the close request: the demo just stops, and a yes only
        // ends the exercise. The window itself closes on a later request, once nothing is running.
        engine.stopDemo();
    }
    else if (state.exerciseRunning) {
        if (beepMessageBox(state.settings.messageSounds, 40, this,
                QStringLiteral("Wollen Sie mit der Lektion aufhören ?"), QStringLiteral("Übung beenden"), style)
            == platform::answer::Yes)
            engine.endExercise();
    }
    else {
        allow = beepMessageBox(state.settings.messageSounds, 40, this, QStringLiteral("Wollen Sie wirklich aufhören ?"),
                    QStringLiteral("TASTAVOX beenden"), style)
            == platform::answer::Yes;
    }
    engine.pauseClock(PauseEdge::end);
    state.demoRunning = false;
    return allow;
}

void TrainerWindow::closeEvent(QCloseEvent* event)
{
    // Reading the flag also clears it, so one confirmation is good for one close only.
    const bool confirmed = std::exchange(closeConfirmed, false);
    if (!confirmed && !canClose()) {
        event->ignore();
        return;
    }
    done();
    event->accept();
}

void TrainerWindow::done()
{
    // The final work happens once, even if a second close event arrives.
    if (std::exchange(doneRun, true))
        return;
    // Stopped before the message box below, whose own event loop would otherwise keep delivering
    // timer ticks.
    timers.stopAll();
    platform::services().help->close(QStringLiteral("FINGRAFO.HLP"));
    // Closing goes on regardless; the learner only hears where to start next time.
    if (state.method == TrainingMethod::lessons && !saveLessonNumber(state))
        beepMessageBox(state.settings.messageSounds, 20, this,
            QStringLiteral("Die Nummer der Lektion konnte nicht gespeichert werden:\r%1").arg(state.settingsPath),
            QStringLiteral("Fehler"), platform::mb::Ok | platform::mb::IconStop);
}

// ---- painting ----

bool TrainerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the client area is handled here; other watched objects go to the base class.
    if (watched != client)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter p(client);
        // Only what needs it.
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
            fillInBands(p, r, background);
        // Ended before onFirstPaint(), so no painter is active on the client while that code runs.
        p.end();
        if (!std::exchange(painted, true))
            onFirstPaint();
        // The event counts as handled, which keeps the client's own paint code from running
        // afterwards.
        return true;
    }
    case QEvent::Resize:
        // The status line is placed by hand along the lower edge: in a client 400 high it starts
        // at 380.
        statusLine->setGeometry(0, client->height() - StatusLine::height, client->width(), StatusLine::height);
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TrainerWindow::onFirstPaint()
{
    // The demo text starts moving once the window is on screen.
    if (state.demoRunning && !timerActive(idOf(TimerId::runningText)))
        startTimer(TimerId::runningText, 200);
    if (!timerActive(idOf(TimerId::clock))) {
        // The display shows only hours and minutes, so a tick every 6 seconds keeps it at most
        // about that far behind. The direct call fills the field at once instead of after the
        // first period.
        startTimer(TimerId::clock, 6000);
        onTimer(idOf(TimerId::clock));
    }
    showStatus(state.methodText, StatusField::text);
}

void TrainerWindow::onTimer(int id)
{
    if (id == idOf(TimerId::clock))
        showStatus(StatusLine::clockText(platform::services().clock->localDateTime().time()), StatusField::clock);
    else if (id == idOf(TimerId::runningText))
        engine.onRunningTextTimer();
}

// ---- ExerciseHost ----

QWidget* TrainerWindow::control(int id) const
{
    // Returns null while the keyboard is not built yet, just as for an unknown id.
    return keyboard ? keyboard->control(id) : nullptr;
}

QAction* TrainerWindow::menuAction(int id) const
{
    return menu ? menu->action(id) : nullptr;
}

int TrainerWindow::areaWidth() const
{
    return stripWidth;
}

int TrainerWindow::measureRunningText(const QString& text) const
{
    // Uses the same font as paintRunningText(), so measured widths match what is drawn.
    return keyboard->strip()->textWidth(text, runningFont);
}

void TrainerWindow::paintRunningText(const QString& text, const QColor& textColour, const QColor& backgroundColour)
{
    keyboard->strip()->paintText(text, runningFont, textColour, backgroundColour);
}

int TrainerWindow::defaultLetterWidth() const
{
    // Measured in the strip widget's own font, not in runningFont.
    return QFontMetrics(keyboard->strip()->font()).horizontalAdvance(QLatin1Char('W'));
}

void TrainerWindow::setControlText(int id, const QString& text)
{
    keyboard->setText(id, text);
}

QString TrainerWindow::controlText(int id) const
{
    return keyboard ? keyboard->text(id) : QString();
}

QPushButton* TrainerWindow::keyButton(int id) const
{
    return keyboard ? keyboard->button(id) : nullptr;
}

void TrainerWindow::setKeyHighlight(int id, bool pressed)
{
    keyHighlighter.set(id, pressed);
}

void TrainerWindow::pulseKeyHighlight(int id, int ms)
{
    keyHighlighter.pulse(id, ms);
}

void TrainerWindow::startTimer(TimerId id, int periodMs)
{
    timers.start(idOf(id), periodMs);
}

void TrainerWindow::stopTimer(TimerId id)
{
    timers.stop(idOf(id));
}

int TrainerWindow::timerPeriodMs(TimerId id) const
{
    // The interval alone is not enough, as it is 0 only for a timer never started; the active test
    // makes a stopped timer report 0 too.
    return timers.active(idOf(id)) ? timers.interval(idOf(id)) : 0;
}

void TrainerWindow::setExerciseMenusEnabled(bool enabled)
{
    // Menus 0 and 4 are left out and keep their state.
    for (int position : { 1, 2, 3, 5, 6 })
        menu->popup(position)->menuAction()->setEnabled(enabled);
}

void TrainerWindow::setMenuItemChecked(CommandId id, bool checked)
{
    QAction* a = menuAction(idOf(id));
    if (!a)
        return;
    // Only checked items are checkable, so unchecked ones show no empty box.
    if (checked)
        a->setCheckable(true);
    // A mark shows only on a checkable item, so that property is switched on before the mark is
    // set and off after it is cleared.
    a->setChecked(checked);
    if (!checked)
        a->setCheckable(false);
}

void TrainerWindow::showStatus(const QString& text, StatusField field)
{
    // Only the text field affects the title; a clock tick leaves it alone. The method text brings
    // back the resting title, while any other text becomes the title itself, followed by 100
    // blanks.
    if (field == StatusField::text)
        setWindowTitle(text == state.methodText ? restTitle : text + QString(100, QLatin1Char(' ')));
    statusLine->setText(idOf(field), text);
}

QString TrainerWindow::statusText(int field) const
{
    return statusLine->text(field);
}

void TrainerWindow::setRestingTitle(const QString& title)
{
    restTitle = title;
    // A hint being shown keeps the title for now; the new resting title appears when the method
    // text returns.
    if (statusLine->text(3) == state.methodText || statusLine->text(3).isEmpty())
        setWindowTitle(restTitle);
}
