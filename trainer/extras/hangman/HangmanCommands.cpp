/*
 * Connects the word game with the program: commands, typed letters and the opening of the menu
 * lead to calls of game, which answers through the callbacks made by viewOf().
 */
#include "trainer/extras/hangman/HangmanCommands.h"

#include "trainer/core/CommandRouter.h"
#include "trainer/core/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseView.h"

HangmanCommands::HangmanCommands(FeatureContext& c)
    : context(c)
    , game(c.state, c.engine.random(), viewOf(c))
{
}

// Static, because the constructor calls it before game exists. The callbacks hold c by reference,
// so the context must outlive the game.
HangmanView HangmanCommands::viewOf(FeatureContext& c)
{
    HangmanView v;
    v.drawRunningText = [&c](const QByteArray& text) { return c.engine.drawRunningText(text); };
    v.areaWidth = [&c] { return c.view.areaWidth(); };
    v.setControlText = [&c](int id, const QString& text) { c.view.setControlText(id, text); };
    v.showStatus = [&c](const QString& text, int field) { c.view.showStatus(text, StatusField(field)); };
    v.playJingle = [&c](int k) { c.engine.playJingle(k); };
    v.owner = c.view.hostWindow();
    return v;
}

void HangmanCommands::registerCommands(CommandRouter& router)
{
    router.add(CommandId::hangmanStart, [this] { game.start(); });
    router.add(CommandId::hangmanRules, [this] { game.showRules(); });
    router.add(CommandId::hangmanWords, [this] { game.addWords(); });
    context.engine.hooks.hangmanGuess = [this](unsigned char c) { game.guess(c); };
    router.addMenuListener([this] {
        // Without this test every opening of the menu would overwrite the status and the running
        // text.
        if (context.state.hangmanRunning)
            game.end();
    });
}
