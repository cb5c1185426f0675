#pragma once
// Desktop services: clipboard text, the open-file and font dialogs, the help viewer,
// starting programs and the stand-in for the system settings file.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
};

struct FontChoice {
    QString family;
    int pixelHeight = 0;   // character height in pixels
    int weight = 400;      // 100 ... 900, as the settings store it
    bool italic = false;
    QColor colour;         // only with effects
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // filters as "Text (*.txt)" entries; empty result when cancelled.
    virtual QString openFile(QWidget* owner, const QString& title, const QString& directory,
                             const QStringList& filters) = 0;
    // withEffects offers a text colour too. Returns false when cancelled.
    virtual bool chooseFont(QWidget* owner, FontChoice& choice, bool withEffects) = 0;
};

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // helpFile names the trainer's help ("FINGRAFO.HLP") or the viewer's own ("WINHELP.HLP").
    virtual void showTopic(const QString& helpFile, int context) = 0;
    virtual void showContents(const QString& helpFile) = 0;
    virtual void close(const QString& helpFile) = 0;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts a program with an argument list, never through a shell; true when it started.
    virtual bool start(const QString& program, const QStringList& arguments) = 0;
};

// The stand-in for the platform's system settings file (section "Drivers", key "Wave").
class SystemSettings {
public:
    virtual ~SystemSettings() = default;
    virtual QString read(const QString& section, const QString& key, const QString& fallback) = 0;
    virtual bool write(const QString& section, const QString& key, const QString& value) = 0;
};

} // namespace platform
