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
    const QString text = QStringLiteral("\u00BBDer Lauftext kommt von rechts herein");
    for (auto _ : s)
        window->paintRunningText(text, Qt::black, QColor(192, 192, 192));
}
BENCHMARK(BM_RunningTextFrame)->Unit(benchmark::kMicrosecond);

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
