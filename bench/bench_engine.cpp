// The keystroke path (command in, judged, strip redrawn off-screen and copied,
// key pressed and released) and one running-text tick, through the real main
// window with its strip about 1000 pixels wide and 60 characters pending;
// sounds are off. With --measure-tick-period [seconds] it times the running
// text's real timer at 410 ms instead.
#include "tests/support/ScriptedServices.h"
#include "trainer/app/TrainerWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

QByteArray practiceLine() {
  QByteArray line;
  while (line.size() < 1900)
    line += "asdf jkl\xF6 fdsa \xF6lkj ";
  return line;
}

struct Rig {
  Rig() {
    QFile f(dir.filePath(QStringLiteral("FINGRAFO.DAT")));
    if (f.open(QIODevice::WriteOnly))
      f.write("#LEKTION 1\r\nfj\r\n \r\n \r\n \r\n" + practiceLine() + "\r\n" +
              practiceLine() + "\r\n");
    f.close();
    window = std::make_unique<TrainerWindow>(dir.path());
    window->show();
    QCoreApplication::processEvents();
    TrainerWindow &w = *window;
    w.engine.stopDemo();
    Settings &s = w.state.settings;
    s.keyClicks = false;
    s.errorSound = false;
    s.messageSounds = false;
    // 60 characters of a 24-pixel monospaced font fill about 90 % of a
    // 1000-pixel strip.
    s.runningFontSize = 24;
    w.applyAppearance();
    w.command(501);
    fillPending();
  }
  // Back to the pending characters wanted, far from the end of the run.
  void fillPending(int pending = 60) {
    auto &ex = window->state.ex;
    if (ex.feedIndex > 1500) {
      ex.feedIndex = 0;
      ex.partCorrect = 0;
    }
    while (ex.pendingText.size() < pending)
      ex.pendingText.append(ex.exerciseText[ex.feedIndex++]);
    while (ex.pendingText.size() > pending)
      ex.pendingText.chop(1);
  }

  QTemporaryDir dir;
  platform::ScriptedServices services;
  std::unique_ptr<TrainerWindow> window;
};

void keystroke(benchmark::State &bench) {
  Rig rig;
  TrainerWindow &w = *rig.window;
  bench.counters["stripWidth"] = w.areaWidth();
  for (auto _ : bench) {
    w.command(uchar(w.state.ex.pendingText[0]));
    bench.PauseTiming();
    rig.fillPending();
    bench.ResumeTiming();
  }
  bench.counters["fillPercent"] = w.state.ex.fillPercent;
  if (w.state.ex.seriesWrong != 0 || !w.state.exerciseRunning)
    bench.SkipWithError("keystrokes were judged wrong or the run ended");
}
BENCHMARK(keystroke)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void timerTick(benchmark::State &bench) {
  Rig rig;
  TrainerWindow &w = *rig.window;
  for (auto _ : bench) {
    w.onTimer(100);
    bench.PauseTiming();
    w.state.ex.pendingText.remove(0, 1);
    rig.fillPending();
    bench.ResumeTiming();
  }
  bench.counters["fillPercent"] = w.state.ex.fillPercent;
  if (!w.state.exerciseRunning)
    bench.SkipWithError("the strip overflowed");
}
BENCHMARK(timerTick)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Lets the window's own precise timer drive the running text at 410 ms and
// reports how far the real periods stray from it. Fixed tempo with the strip
// kept a third full, so no redraw restarts the timer and the period is the
// timer's own. The moment of each tick is taken as its timer event is
// delivered, so the measurement adds no timer of its own to the event loop.
class TickWatch : public QObject {
public:
  TickWatch(Rig &rig, int seconds) : rig(rig), seconds(seconds) {}
  bool eventFilter(QObject *receiver, QEvent *event) override {
    if (event->type() != QEvent::Timer)
      return false;
    auto *timer = qobject_cast<QTimer *>(receiver);
    if (!timer || timer->parent() != rig.window.get() ||
        timer->interval() != 410)
      return false;
    const qint64 t = clock.nsecsElapsed();
    // The tick about to run appends one character: one less now keeps the
    // strip as full as before.
    rig.window->state.ex.pendingText.remove(0, 1);
    rig.fillPending(19);
    if (last >= 0)
      periods.push_back((t - last) / 1e6);
    last = t;
    if (t > qint64(seconds) * 1000000000LL)
      loop.quit();
    return false;
  }
  Rig &rig;
  int seconds;
  QElapsedTimer clock;
  // A loop of its own: quitting the application would ask the window to close
  // first.
  QEventLoop loop;
  std::vector<double> periods;
  qint64 last = -1;
};

int measureTickPeriod(int seconds) {
  Rig rig;
  TrainerWindow &w = *rig.window;
  w.state.settings.autoTempo = false;
  TickWatch watch(rig, seconds);
  // The rig's full strip would make the first tick slow the text down for good
  // (the overflow rule), so the strip starts a third full as it stays.
  rig.fillPending(20);
  qApp->installEventFilter(&watch);
  w.engine.pauseClock(PauseEdge::begin);
  w.engine.pauseClock(PauseEdge::end); // starts timer 100 with the plain 410 ms
  watch.clock.start();
  watch.loop.exec();
  qApp->removeEventFilter(&watch);
  const std::vector<double> &periods = watch.periods;
  double sum = 0, worst = 0;
  for (double p : periods) {
    sum += p;
    worst = std::max(worst, std::abs(p - 410.0));
  }
  std::printf("ticks %zu, mean period %.3f ms, worst deviation %.3f ms\n",
              periods.size(),
              periods.empty() ? 0.0 : sum / double(periods.size()), worst);
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  // On the offscreen platform the screen is made 1240 pixels wide, which gives
  // the window's strip its 13 key widths of 77 pixels, about 1000.
  QTemporaryDir screenDir;
  const QByteArray platformName = qgetenv("QT_QPA_PLATFORM");
  if (platformName.isEmpty() || platformName == "offscreen") {
    QFile config(screenDir.filePath(QStringLiteral("screen.json")));
    if (config.open(QIODevice::WriteOnly))
      config.write(
          R"({"screens":[{"name":"bench","x":0,"y":0,"width":1240,"height":800,"logicalDpi":96}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + config.fileName().toLocal8Bit());
  }
  QApplication app(argc, argv);
  for (int i = 1; i < argc; ++i)
    if (QByteArray(argv[i]) == "--measure-tick-period")
      return measureTickPeriod(i + 1 < argc ? std::atoi(argv[i + 1]) : 60);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
