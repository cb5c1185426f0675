#pragma once
// The dialog "INSTALL": the user names the target folder, START copies every file of the
// medium into it (expanding compressed ones) with a progress bar, then the program group is
// made in the desktop's menu. "&Beenden" may interrupt between two files.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class PathLabel;
class ProgressBox;
class ProgramGroup;

class InstallDialog final : public QDialog {
    Q_OBJECT
public:
    // sourceDir is the medium's folder; group is null when the menu cannot be reached.
    InstallDialog(const QString& sourceDir, ProgramGroup* group, QWidget* parent = nullptr);
    ~InstallDialog() override;

    QWidget* control(int id) const;
    bool isInstalling() const { return installing; }
    QString sourceDirectory() const { return source; }

    void start();
    void quit();
    void help();

    // Escape and the window's close button ask like "&Beenden".
    void reject() override;

private:
    // False when the user wants to stop after an error.
    bool copyOneFile(const QString& sourcePath, const QString& targetPath);
    void createProgramGroup(const QString& targetDir);

    QString source;
    ProgramGroup* programGroup = nullptr;
    bool installing = false;

    QLabel* promptLabel = nullptr; // 101
    PathLabel* fileLabel = nullptr; // 102
    QLineEdit* targetField = nullptr; // 103
    ProgressBox* progress = nullptr; // 100
    QPushButton* startButton = nullptr; // 1
    QPushButton* helpButton = nullptr; // 200
    QPushButton* quitButton = nullptr; // 2
};
