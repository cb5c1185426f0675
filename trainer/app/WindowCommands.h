#pragma once
// The commands that belong to the window itself: start, quit, demo, saving the settings,
// the desktop's keyboard settings, help and the information dialog.
class CommandRouter;
class TrainerWindow;

class WindowCommands {
public:
    explicit WindowCommands(TrainerWindow& window);
    void registerCommands(CommandRouter& router);

private:
    void showHelp(int context);
    void saveSettingsCommand();

    TrainerWindow& window;
};
