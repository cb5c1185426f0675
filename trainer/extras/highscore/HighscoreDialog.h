#pragma once
// The highscore list "HIGHSCORE": enters a new result when it opens (so "Abbruch" keeps the
// entry too), sorts, lists the 15 entries and selects the new one. OK stores the check box
// "Allgem"/"High" in the settings file; "Abbruch" leaves it.
#include "trainer/extras/highscore/HighscoreList.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QListWidget;
class QPushButton;

class HighscoreDialog : public QDialog {
    Q_OBJECT
public:
    // Works on entries directly; newResult is empty when the list is only viewed.
    HighscoreDialog(HighscoreFile::Entries& entries, const std::optional<HighscoreResult>& newResult,
                    const QString& settingsPath, QWidget* parent = nullptr);

    // 101 list, 150 check box, 1 "&Ok", 2 "Abbruch".
    QWidget* control(int id) const;

    void accept() override;

private:
    QString settingsPath;
    QListWidget* list = nullptr;
    QCheckBox* askBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
