// The keystroke path and one running-text tick, each with the strip 1000 pixels wide and 60
// characters pending; sounds are off. Run with --measure-tick-period to time the running
// text's real timer over a minute instead.
#include "platform/ScriptedServices.h"
#include "trainer/app/SettingsStore.h"
#include "trainer/app/TrainerState.h"
#include "trainer/exercise/ExerciseEngine.h"
#include "trainer/exercise/ExerciseHost.h"
#include "trainer/lessons/LessonFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// A window with what the engine draws on: the strip as a label that receives the off-screen
// bitmap, real key buttons painted at once, real precise timers.
class PixmapHost final : public ExerciseHost {
public:
    explicit PixmapHost(TrainerState& s)
        : state(s)
    {
        timer.setTimerType(Qt::PreciseTimer);
        window.resize(1100, 500);
        strip = new QLabel(&window);
        strip->setGeometry(50, 20, 1000, 64);
        font = makeRunningTextFont(state.settings);
        defaultFont = strip->font();
        int x = 10;
        for (int c : QByteArrayView("asdfghjkl\xF6qwertzuiop"))
            addKey(c, x), x += 52;
        addKey(351, x), x += 52;
        addKey(356, x);
        for (int id : { 301, 302, 303, 304, 305, 306, 401, 402 }) {
            auto* l = new QLabel(QStringLiteral("0"), &window);
            l->setGeometry(20 + (id % 10) * 90, 400, 80, 30);
            labels[id] = l;
        }
        window.show();
    }

    QWidget* hostWindow() override { return &window; }
    int areaWidth() const override { return strip->width(); }
    int measureRunningText(const QString& text) const override { return QFontMetrics(font).horizontalAdvance(text); }
    void paintRunningText(const QString& text, const QColor& colour, const QColor& background) override
    {
        QPixmap pixmap(strip->size());
        {
            QPainter p(&pixmap);
            p.setPen(Qt::black);
            p.setBrush(background);
            p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
            p.setFont(font);
            p.setPen(colour);
            p.drawText(pixmap.rect(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
        }
        strip->setPixmap(pixmap);
        strip->repaint();
    }
    int defaultLetterWidth() const override { return QFontMetrics(defaultFont).horizontalAdvance('W'); }
    bool hasControl(int id) const override { return keys.count(id) || labels.count(id); }
    void setControlText(int id, const QString& text) override
    {
        if (auto it = labels.find(id); it != labels.end())
            it->second->setText(text);
    }
    QString controlText(int id) const override
    {
        auto it = labels.find(id);
        return it == labels.end() ? QString() : it->second->text();
    }
    void setKeyHighlight(int id, bool pressed) override
    {
        if (auto it = keys.find(id); it != keys.end()) {
            it->second->setDown(pressed);
            it->second->repaint();
        }
    }
    void startTimer(int id, int periodMs) override
    {
        if (id == 100)
            timer.start(periodMs);
    }
    void stopTimer(int id) override
    {
        if (id == 100)
            timer.stop();
    }
    void setExerciseMenusEnabled(bool) override { }
    void setMenuItemChecked(int, bool) override { }
    void showStatus(const QString&, int) override { }
    void sendCommand(int) override { }
    void showUserDialog() override { }
    int runEvaluation() override { return 1; }
    void recordKeyResults() override { }
    void runHighscoreStep() override { }
    void hangmanGuess(unsigned char) override { }

    QTimer timer;

private:
    void addKey(int id, int x)
    {
        auto* b = new QPushButton(QString(QChar(id < 256 ? id : 'S')).toUpper(), &window);
        b->setGeometry(x, 150, 50, 50);
        keys[id] = b;
    }

    TrainerState& state;
    QWidget window;
    QLabel* strip = nullptr;
    QFont font;
    QFont defaultFont;
    std::map<int, QPushButton*> keys;
    std::map<int, QLabel*> labels;
};

QByteArray practiceLine()
{
    QByteArray line;
    while (line.size() < 1900)
        line += "asdf jkl\xF6 fdsa \xF6lkj ";
    return line;
}

struct Rig {
    Rig()
    {
        state.settings.keyClicks = false;
        state.settings.errorSound = false;
        state.settings.messageSounds = false;
        // 60 characters of a 24-pixel monospaced font fill about 90 % of the 1000-pixel strip.
        state.settings.runningFontSize = 24;
        host = std::make_unique<PixmapHost>(state);
        engine = std::make_unique<ExerciseEngine>(state, *host);
        engine->setLessonSource({ [](int) {
                                     LessonRecord r;
                                     r.headerLine = "#";
                                     r.firstText = practiceLine();
                                     r.secondText = practiceLine();
                                     return std::optional<LessonRecord>(r);
                                 },
            [](int) {
                return LessonTexts { practiceLine(), practiceLine() };
            } });
        engine->startExercise();
        fillPending();
    }
    // Back to the pending characters wanted, far from the end of the run.
    void fillPending(int pending = 60)
    {
        auto& ex = state.ex;
        if (ex.feedIndex > 1500) {
            ex.feedIndex = 0;
            ex.partCorrect = 0;
        }
        while (ex.pendingText.size() < pending)
            ex.pendingText.append(ex.exerciseText[ex.feedIndex++]);
        while (ex.pendingText.size() > pending)
            ex.pendingText.chop(1);
    }

    platform::ScriptedServices services;
    TrainerState state;
    std::unique_ptr<PixmapHost> host;
    std::unique_ptr<ExerciseEngine> engine;
};

void keystroke(benchmark::State& bench)
{
    Rig rig;
    for (auto _ : bench) {
        const int key = uchar(rig.state.ex.pendingText[0]);
        rig.engine->defCommandProc(key);
        bench.PauseTiming();
        rig.fillPending();
        bench.ResumeTiming();
    }
    if (rig.state.ex.seriesWrong != 0)
        bench.SkipWithError("keystrokes were judged wrong");
}
BENCHMARK(keystroke)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void timerTick(benchmark::State& bench)
{
    Rig rig;
    for (auto _ : bench) {
        rig.engine->onTimer(100);
        bench.PauseTiming();
        rig.state.ex.pendingText.remove(0, 1);
        rig.fillPending();
        bench.ResumeTiming();
    }
    if (!rig.state.exerciseRunning)
        bench.SkipWithError("the strip overflowed");
}
BENCHMARK(timerTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Runs the running text through its own precise timer at 410 ms and reports how far the real
// periods stray from it. Fixed tempo with the strip kept half full, so no redraw restarts the
// timer and the period is the timer's own.
int measureTickPeriod(int seconds)
{
    Rig rig;
    rig.state.settings.autoTempo = false;
    QElapsedTimer clock;
    std::vector<double> periods;
    qint64 last = -1;
    QObject::connect(&rig.host->timer, &QTimer::timeout, [&] {
        const qint64 t = clock.nsecsElapsed();
        rig.engine->onTimer(100);
        rig.state.ex.pendingText.remove(0, 1);
        rig.fillPending(30);
        if (last >= 0)
            periods.push_back((t - last) / 1e6);
        last = t;
        if (t > qint64(seconds) * 1000000000LL)
            QCoreApplication::quit();
    });
    rig.host->timer.start(410);
    clock.start();
    QCoreApplication::exec();
    double sum = 0, worst = 0;
    for (double p : periods) {
        sum += p;
        worst = std::max(worst, std::abs(p - 410.0));
    }
    std::printf("ticks %zu, mean period %.3f ms, worst deviation %.3f ms\n", periods.size(),
        periods.empty() ? 0.0 : sum / double(periods.size()), worst);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--measure-tick-period")
            return measureTickPeriod(i + 1 < argc ? std::atoi(argv[i + 1]) : 60);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
