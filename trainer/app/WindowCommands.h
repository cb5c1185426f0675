#pragma once
// The commands that belong to the window itself: start, quit, demo, saving the settings,
// the desktop's keyboard settings, help and the information dialog.
class CommandRouter;
class TrainerWindow;

class WindowCommands {
public:
    explicit WindowCommands(TrainerWindow& window);
    void registerCommands(CommandRouter& router);
    // The plain information dialog "ABOUT" (also the stand-in while no user feature chooses users).
    void showAboutDialog();

private:
    void showHelp(int context);
    void saveSettingsCommand();

    TrainerWindow& window;
};
