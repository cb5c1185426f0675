// How long the main window needs from a keystroke to the key shown pressed and released.
#include "tests/support/ScriptedServices.h"
#include "trainer/app/TrainerWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

TrainerWindow* window = nullptr;

void BM_KeyHighlightSetClear(benchmark::State& s)
{
    for (auto _ : s) {
        window->setKeyHighlight('f', true);
        window->setKeyHighlight('f', false);
    }
}
BENCHMARK(BM_KeyHighlightSetClear)->Unit(benchmark::kMicrosecond);

void BM_ShiftedKeyHighlight(benchmark::State& s)
{
    for (auto _ : s) {
        window->setKeyHighlight(351, true);
        window->setKeyHighlight(356, true);
        window->setKeyHighlight('f', true);
        window->setKeyHighlight('f', false);
        window->setKeyHighlight(351, false);
        window->setKeyHighlight(356, false);
    }
}
BENCHMARK(BM_ShiftedKeyHighlight)->Unit(benchmark::kMicrosecond);

// The whole road of a typed key: key event, translation, command, the engine's handling.
void BM_KeyEventToCommand(benchmark::State& s)
{
    QWidget* target = window->control(32);
    for (auto _ : s) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"));
        QApplication::sendEvent(target, &press);
    }
}
BENCHMARK(BM_KeyEventToCommand)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeCommand(benchmark::State& s)
{
    for (auto _ : s)
        window->command('f');
}
BENCHMARK(BM_KeystrokeCommand)->Unit(benchmark::kMicrosecond);

void BM_RunningTextFrame(benchmark::State& s)
{
    // Typed away one character at a time, painted and put on screen each time.
    const QString full = QStringLiteral("\u00BBDer Lauftext kommt von rechts herein");
    qsizetype n = 0;
    for (auto _ : s) {
        const QString text = full.left(full.size() - n++ % 20);
        window->paintRunningText(text, Qt::black, QColor(192, 192, 192));
        window->control(400)->repaint();
    }
}
BENCHMARK(BM_RunningTextFrame)->Unit(benchmark::kMicrosecond);

// Counts what reaches the screen: every update request of the window is one paint of its dirty
// widgets and one flush of the backing store.
class FrameCounter : public QObject {
public:
    int flushes = 0;
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && watched == window)
            ++flushes;
        else if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A typed key with everything it shows (the key pressed, the strip, the fields) up to the
// frame on screen; the key's release follows a few frames later and is counted apart.
void BM_KeystrokeFrame(benchmark::State& s)
{
    // The key benchmarks before leave a release timer per press behind; let them run out first.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    FrameCounter counter;
    qApp->installEventFilter(&counter);
    QWidget* target = window->control(32);
    int keys = 0;
    const Qt::Key letters[] = { Qt::Key_F, Qt::Key_J, Qt::Key_D, Qt::Key_K };
    const char* const texts[] = { "f", "j", "d", "k" };
    for (auto _ : s) {
        const int i = keys++ % 4;
        QKeyEvent press(QEvent::KeyPress, letters[i], Qt::NoModifier, QString::fromLatin1(texts[i]));
        QApplication::sendEvent(target, &press);
        QCoreApplication::processEvents();
    }
    qApp->removeEventFilter(&counter);
    s.counters["flushes/key"] = benchmark::Counter(counter.flushes, benchmark::Counter::kAvgIterations);
    s.counters["paints/key"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KeystrokeFrame)->Unit(benchmark::kMicrosecond);

// Start-up share of the window itself: construction (paths, keyboard, menu, information
// dialog answered at once, settings, fonts) up to its first paint.
void BM_WindowStartUp(benchmark::State& s)
{
    QTemporaryDir dir;
    QFile lessons(dir.filePath(QStringLiteral("FINGRAFO.DAT")));
    lessons.open(QIODevice::WriteOnly);
    lessons.close();
    for (auto _ : s) {
        TrainerWindow w(dir.path());
        w.show();
        while (!(w.windowHandle() && w.windowHandle()->isExposed()))
            QCoreApplication::processEvents();
        w.repaint();
    }
}
BENCHMARK(BM_WindowStartUp)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScriptedServices services;
    QTemporaryDir dir;
    QFile lessons(dir.filePath(QStringLiteral("FINGRAFO.DAT")));
    lessons.open(QIODevice::WriteOnly);
    lessons.close();
    TrainerWindow w(dir.path());
    w.show();
    QElapsedTimer waiting;
    waiting.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && waiting.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    w.state.demoRunning = false;
    window = &w;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
