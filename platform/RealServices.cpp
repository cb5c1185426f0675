#include "platform/RealServices.h"

#include "platform/Desktop.h"
#include "platform/Media.h"
#include "platform/NoteDriver.h"

// Placeholder real services: silent and inert until the full implementations arrive.
namespace platform {

namespace {
class SilentNotes final : public NoteDriver {
public:
    bool open() override { return true; }
    void close() override {}
    void setAccent(int, int, Articulation, int) override {}
    void setNote(int, int, int, int) override {}
    void start() override {}
    void waitUntilQueueEmpty() override {}
};
class SilentWav final : public WavPlayer {
public:
    void playAsync(const QString&) override {}
    void stop() override {}
};
class NoClipboard final : public Clipboard {
public:
    QString text() const override { return {}; }
    void setText(const QString&) override {}
};
class NoFileDialogs final : public FileDialogs {
public:
    QString openFile(QWidget*, const QString&, const QString&, const QStringList&) override { return {}; }
    bool chooseFont(QWidget*, FontChoice&, bool) override { return false; }
};
class NoHelp final : public HelpViewer {
public:
    void showTopic(const QString&, int) override {}
    void showContents(const QString&) override {}
    void close(const QString&) override {}
};
class NoStarter final : public ProgramStarter {
public:
    bool start(const QString&, const QStringList&) override { return false; }
};
class NoSystemSettings final : public SystemSettings {
public:
    QString read(const QString&, const QString&, const QString& fallback) override { return fallback; }
    bool write(const QString&, const QString&, const QString&) override { return false; }
};
} // namespace

Services realServices()
{
    static SystemClock clock;
    static QtDialogs dialogs;
    static SilentNotes notes;
    static SilentWav wav;
    static NoClipboard clipboard;
    static NoFileDialogs fileDialogs;
    static NoHelp help;
    static NoStarter starter;
    static NoSystemSettings systemSettings;
    return {&clock, &dialogs, &notes, &wav, &clipboard, &fileDialogs, &help, &starter, &systemSettings};
}

} // namespace platform
