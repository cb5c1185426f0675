#pragma once
// The information dialog "ABOUT" (caption "INFO"): the program's name and version, and the
// choice of the user in drop-down list 101, whose last two entries add or remove a name.
// "&Danke" (1) closes it with the chosen name; the caller switches to that user's files.
#include "trainer/lessons/users/UserProfiles.h"

#include <QDialog>
#include <QStringList>

class QComboBox;

class UserDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int listId = 101;
    static constexpr int thanksId = 1;

    // messageSounds: the setting "Msg" for the beeps before the boxes.
    UserDialog(const QString& programDir, bool messageSounds, QWidget* parent);

    QWidget* control(int id) const;
    // After "&Danke": the chosen user in capitals.
    QString chosenUser() const { return chosen; }
    // Names deleted while the dialog was open.
    QStringList deletedUsers() const { return deleted; }

    static QString newNameEntry() { return QStringLiteral("  »NEUER NAME«"); }
    static QString deleteNameEntry() { return QStringLiteral("  »LÖSCHE NAME«"); }

private:
    enum class Trigger { selectionChange, thanks };
    void fillList(int select);
    void applyUserChoice(Trigger trigger);
    bool addName();
    void deleteName();
    void say(int beepCode, const QString& text, const QString& title, int icon);

    UserProfiles profiles;
    bool messageSounds;
    QComboBox* list = nullptr;
    bool filling = false;
    QString chosen;
    QStringList deleted;
};
