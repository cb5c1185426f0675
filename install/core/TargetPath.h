#pragma once
// The rules for the installation target: what the user typed becomes an absolute, clean folder
// that is neither the medium itself nor inside it, and is made one level deep when it does not
// exist yet. The questions and messages about the outcome are the dialog's business.
#include <QString>

enum class TargetVerdict {
    missing,     // empty or too short, the root folder among them
    notAbsolute, // neither "/" nor "~" in front
    refused,     // cannot be made: parent missing, a file of that name, the medium itself, ...
    exists,      // a folder that is already there; the user decides
    created,     // made just now
};

struct TargetCheck {
    TargetVerdict verdict = TargetVerdict::missing;
    QString path; // absolute and clean, without trailing slash; set from notAbsolute on
};

// Applies the rules and, when the folder does not exist and may be made, makes it.
// sourceDir is the medium's folder; home replaces a leading "~".
TargetCheck prepareTarget(const QString& typed, const QString& sourceDir, const QString& home);

// The text the target field starts with: a folder in the user's home.
QString defaultTarget(const QString& home);
