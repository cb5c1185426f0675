#pragma once
// Scripted platform services for tests: a clock moved by hand, message boxes answered from
// a queue, notes and sounds recorded instead of played. Installed for its lifetime.
#include "platform/Desktop.h"
#include "platform/Media.h"
#include "platform/NoteDriver.h"
#include "platform/Services.h"

#include <QDateTime>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <utility>

namespace platform {

class ScriptedClock final : public Clock {
public:
    uint32_t tickCount() const override { return ticks; }
    QDateTime localDateTime() const override { return dateTime; }
    void busyWait(uint32_t ms) override { waited.push_back(ms); advance(ms); }
    void advance(uint32_t ms) { ticks += ms; dateTime = dateTime.addMSecs(ms); }
    std::vector<uint32_t> waited;

    uint32_t ticks = 100000;
    QDateTime dateTime{QDate(1994, 9, 5), QTime(10, 30)};
};

class ScriptedWavPlayer final : public WavPlayer {
public:
    void playAsync(const QString& path) override { played.push_back(path); }
    void stop() override {}
    std::vector<QString> played;
};

class ScriptedDialogs final : public Dialogs {
public:
    struct Box {
        QString text;
        QString title;
        int style = 0;
        int beepBefore = 0; // beep code sounded right before this box, 0 when none
    };
    struct Input {
        QString title;
        QString prompt;
        QString initial;
        int maxLength = 0;
    };

    void beep(int code) override;
    int messageBox(QWidget* owner, const QString& text, const QString& title, int style) override;
    std::optional<QString> inputText(QWidget* owner, const QString& title, const QString& prompt,
                                     const QString& initial, int maxLength) override;
    int runDialog(QDialog& dialog) override;

    // Answers for the next boxes; when the queue is empty a box answers defaultAnswer
    // (OK for OK boxes, else Yes / OK as the style offers).
    std::deque<int> answers;
    std::deque<std::optional<QString>> inputAnswers;
    // Called with each dialog run; it sets controls and presses buttons (accept/reject or done).
    // Without a handler the dialog is rejected.
    std::deque<std::function<void(QDialog&)>> dialogHandlers;
    std::function<void(QDialog&)> defaultDialogHandler;

    std::vector<Box> boxes;
    std::vector<Input> inputs;
    std::vector<int> beeps;
    std::vector<QString> dialogsRun; // objectName of each dialog run

private:
    int pendingBeep = 0;
};



class ScriptedNoteDriver final : public NoteDriver {
public:
    bool open() override { ++opens; return true; }
    // Drops the notes not yet started, as the real driver does.
    void close() override { ++closes; queued.clear(); }
    void setAccent(int tempo, int volume, Articulation mode, int pitch) override
    {
        accent = {tempo, volume, mode, pitch};
    }
    void setNote(int voice, int note, int length, int dots) override;
    // Started notes sound from the later of now and the end of the notes before them, on
    // the scripted clock.
    void start() override;
    void waitUntilQueueEmpty() override { queued.clear(); }
    uint32_t msUntilQueueEmpty() const override;

    struct Accent { int tempo = 120; int volume = 128; Articulation mode = Articulation::normal; int pitch = 0; } accent;
    std::vector<QueuedNote> queued; // set but not yet started
    std::vector<QueuedNote> played; // started
    int opens = 0, closes = 0, starts = 0;
    uint32_t soundingUntil = 0; // scripted tick at which the started notes have ended
};

class ScriptedClipboard final : public Clipboard {
public:
    QString text() const override { return contents; }
    void setText(const QString& text) override { contents = text; }
    QString contents;
};

class ScriptedFileDialogs final : public FileDialogs {
public:
    struct OpenRequest {
        QString title;
        QString directory;
        QStringList filters;
    };
    QString openFile(QWidget*, const QString& title, const QString& directory, const QStringList& filters) override
    {
        openRequests.push_back({ title, directory, filters });
        return nextFile;
    }
    std::vector<OpenRequest> openRequests;
    bool chooseFont(QWidget*, FontChoice& choice, bool withEffects) override
    {
        fontRequests.push_back({choice, withEffects});
        if (!nextFont) return false;
        choice = *nextFont;
        return true;
    }
    struct FontRequest {
        FontChoice start; // what the dialog was started from
        bool withEffects = false;
    };
    QString nextFile;
    std::optional<FontChoice> nextFont;
    std::vector<FontRequest> fontRequests;
};

class ScriptedHelpViewer final : public HelpViewer {
public:
    void showTopic(const QString& helpFile, int context) override { calls.emplace_back(helpFile, context); }
    void showContents(const QString& helpFile) override { calls.emplace_back(helpFile, -1); }
    void close(const QString& helpFile) override { closed.push_back(helpFile); }
    std::vector<std::pair<QString, int>> calls; // context -1 = contents
    std::vector<QString> closed;
};

class ScriptedProgramStarter final : public ProgramStarter {
public:
    bool start(const QString& program, const QStringList& arguments) override
    {
        started.emplace_back(program, arguments);
        return result;
    }
    std::vector<std::pair<QString, QStringList>> started;
    bool result = true;
};

class ScriptedSystemSettings final : public SystemSettings {
public:
    QString read(const QString& section, const QString& key, const QString& fallback) override
    {
        auto it = values.find(section.toLower() + '/' + key.toLower());
        return it == values.end() ? fallback : it->second;
    }
    bool write(const QString& section, const QString& key, const QString& value) override
    {
        values[section.toLower() + '/' + key.toLower()] = value;
        return true;
    }
    std::map<QString, QString> values;
};

class ScriptedMediaCommands final : public MediaCommands {
public:
    MediaResult send(const QString& command) override
    {
        sent.push_back(command);
        return result;
    }
    std::vector<QString> sent;
    MediaResult result { true, QStringLiteral("Der Befehl wurde ausgeführt.") };
};

class ScriptedServices {
public:
    ScriptedServices();
    ~ScriptedServices();
    ScriptedServices(const ScriptedServices&) = delete;
    ScriptedServices& operator=(const ScriptedServices&) = delete;

    ScriptedClock clock;
    ScriptedDialogs dialogs;
    ScriptedNoteDriver notes;
    ScriptedWavPlayer wav;
    ScriptedClipboard clipboard;
    ScriptedFileDialogs fileDialogs;
    ScriptedHelpViewer help;
    ScriptedProgramStarter starter;
    ScriptedSystemSettings systemSettings;
    ScriptedMediaCommands media;

private:
    Services previous;
};

} // namespace platform
