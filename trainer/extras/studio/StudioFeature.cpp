#include "trainer/extras/studio/StudioFeature.h"

#include "platform/Codepage.h"
#include "trainer/core/CommandRouter.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"
#include "trainer/exercise/FeatureContext.h"
#include "trainer/extras/studio/MusicStudio.h"

#include <QEvent>

StudioFeature::StudioFeature(FeatureContext& c)
    : context(c)
{
    ExerciseHooks& hooks = context.engine.hooks;
    hooks.instrumentKey = [this, next = hooks.instrumentKey](int key) {
        if (context.state.studioMode && dialog)
            dialog->playStudioKey(key);
        else
            next(key);
    };
    hooks.instrumentKeyUp = [this, next = hooks.instrumentKeyUp](int key) {
        if (context.state.studioMode && dialog)
            dialog->releaseStudioKey(key);
        else
            next(key);
    };
}

StudioFeature::~StudioFeature()
{
    // The dialog may have gone with the main window already; the pointer knows.
    delete dialog;
}

void StudioFeature::registerCommands(CommandRouter& router)
{
    router.add(CommandId::studio, [this] { openStudio(); });
}

void StudioFeature::openStudio()
{
    if (dialog) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    TrainerState& state = context.state;
    if (state.pianoMode)
        return; // the piano ends when a menu opens; a command that bypassed the menu waits for it
    captions.showNoteNames(context.view, false);
    QWidget* host = context.view.hostWindow();
    dialog = new MusicStudio(context, host);
    connect(dialog, &MusicStudio::closeRequested, this, [this] { closeStudio(); });
    if (host)
        host->installEventFilter(this);
    state.studioMode = true;
    state.exerciseRunning = false;
    context.view.setExerciseMenusEnabled(false);
    dialog->show();
}

void StudioFeature::closeStudio()
{
    if (!dialog)
        return;
    if (QWidget* host = context.view.hostWindow())
        host->removeEventFilter(this);
    MusicStudio* closing = dialog;
    dialog = nullptr;
    closing->hide();
    closing->deleteLater(); // may be inside one of its own buttons' signals
    captions.restore(context.view);
    context.view.setExerciseMenusEnabled(true);
    context.engine.drawRunningText(platform::toWin1252(QStringLiteral("Tonstudio wurde beendet.")));
    context.view.setControlText(ControlId::spaceBar, QStringLiteral("STARTEN mit Leertaste"));
    context.state.studioMode = false;
}

bool StudioFeature::eventFilter(QObject* watched, QEvent* event)
{
    // The main window hidden by its program (closing, not minimizing) takes the studio along:
    // playback stops and the recording is closed with everything played so far.
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched == context.view.hostWindow() && dialog)
        closeStudio();
    return QObject::eventFilter(watched, event);
}
