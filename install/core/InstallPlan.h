#pragma once
// What an installation copies: every ordinary file of the medium's folder and its subfolders
// (the help pages), in a fixed order, each with the name it gets in the target, and the
// progress in percent as the files are done. Hidden files, links and folders are not copied.
#include <QString>
#include <QStringList>
#include <vector>

struct PlannedFile {
    QString source;         // absolute path on the medium
    QString targetRelative; // path below the target, name expanded
    qint64 size = 0;        // bytes on the medium
    bool userData = false;  // the user's own file once installed
};

class InstallPlan {
public:
    // Files of the folder first, by name, then each subfolder's by name.
    static InstallPlan scan(const QString& sourceDir);

    const std::vector<PlannedFile>& files() const { return planned; }

    // Leaves out the user's files that already exist in the target and differ from the
    // medium's; returns their target paths relative to the target, so the user can be asked.
    QStringList userDataInTarget(const QString& targetDir) const;
    void keepUserData(const QString& targetDir);

    // Kilobytes as the progress counts them: each file's size divided by 1024, rounded down.
    qint64 totalKilobytes() const;
    // The progress in percent, rounded; 100 when there is nothing to count.
    static int percent(qint64 doneKilobytes, qint64 totalKilobytes);

private:
    std::vector<PlannedFile> planned;
};
