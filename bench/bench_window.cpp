#include "bareform.h"
#include "form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_count = 0;
};

void processEventsUntilPainted(const PaintCounter& counter, int paintsBefore)
{
    while (counter.count() == paintsBefore)
        QCoreApplication::processEvents();
}

// The screen of a pixel ratio of 1, or of 2 (the offscreen platform has both: main).
QScreen* screenAt(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio)
            return screen;
    }
    qFatal("no screen at pixel ratio %g: run without QT_QPA_PLATFORM", ratio);
}

// The event loop left to run for a while, as between a person's keys and clicks.
void idleFor(std::chrono::milliseconds pause)
{
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < pause.count())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Shows window on the screen of ratio.
void showAt(QWidget& window, qreal ratio)
{
    QScreen* screen = screenAt(ratio);
    window.setScreen(screen);
    window.move(screen->geometry().topLeft() + QPoint(50, 50));
    window.show();
    if (window.devicePixelRatio() != ratio)
        qFatal("the window is at pixel ratio %g, not %g", window.devicePixelRatio(), ratio);
}

template <typename Window> void BM_ConstructionToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<Window>();
        PaintCounter painted(window.get());
        window->show();
        processEventsUntilPainted(painted, 0);
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConstructionToFirstPaint<Form1>)
    ->Name("BM_Form1FirstPaint")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstructionToFirstPaint<BareForm>)
    ->Name("BM_BareFormFirstPaint")
    ->Unit(benchmark::kMicrosecond);

// From a click of the button to the last result box painted with its new number, the window's
// caches warm: what most clicks cost.
template <typename Window, int ratio = 1> void BM_ClickToRepaint(benchmark::State& state)
{
    Window form;
    if (auto* bound = form.template findChild<QLineEdit*>(QStringLiteral("Text1")))
        bound->setText(QString::number(state.range(0)));
    auto* button = form.template findChild<QPushButton*>(QStringLiteral("Command1"));
    const QList<QLabel*> labels = form.template findChildren<QLabel*>();
    QLabel* lastBox = *std::ranges::find_if(
        labels, [](QLabel* label) { return label->geometry() == QRect(368, 16, 60, 67); });
    PaintCounter painted(lastBox);
    showAt(form, ratio);
    processEventsUntilPainted(painted, 0);
    for (auto _ : state) {
        // A draw may show the number the box already has, which would paint nothing.
        state.PauseTiming();
        lastBox->clear();
        processEventsUntilPainted(painted, painted.count());
        state.ResumeTiming();

        const int paintsBefore = painted.count();
        button->click();
        processEventsUntilPainted(painted, paintsBefore);
    }
}
BENCHMARK(BM_ClickToRepaint<Form1>)
    ->Name("BM_ClickToRepaint")
    ->Arg(45)
    ->Arg(999)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickToRepaint<BareForm>)->Name("BM_BareFormClick")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickToRepaint<BareForm, 2>)
    ->Name("BM_BareFormClickAtRatio2")
    ->Unit(benchmark::kMicrosecond);

// The first click of a new window with a bound, its own caches empty but for what the window
// fitted while idle in the third of a second after the bound was typed, as a person then reaches
// for the button: the row's size is fitted over every number the bound can draw. (Qt's font
// caches stay warm after the first iteration.)
template <int ratio> void BM_FirstClick(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<Form1>();
        form->findChild<QLineEdit*>(QStringLiteral("Text1"))
            ->setText(QString::number(state.range(0)));
        auto* lastBox = form->findChild<QLabel*>(QStringLiteral("Label6"));
        PaintCounter painted(lastBox);
        showAt(*form, ratio);
        processEventsUntilPainted(painted, 0);
        idleFor(std::chrono::milliseconds(330));
        state.ResumeTiming();

        form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        processEventsUntilPainted(painted, 1);

        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstClick<1>)
    ->Name("BM_FirstClick")
    ->Arg(45)
    ->Arg(999)
    ->Arg(-99)
    ->Iterations(10) // each waits a third of a second, which the timing leaves out
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstClick<2>)
    ->Name("BM_FirstClickAtRatio2")
    ->Arg(45)
    ->Arg(999)
    ->Arg(-99)
    ->Iterations(10) // each waits a third of a second, which the timing leaves out
    ->Unit(benchmark::kMillisecond);

// The longest the event loop is held, from typing a bound into a new window to its first click
// painted: the most by which a timer that asks to run at every turn of the loop comes late. Typed
// at a person's pace (a key every 150 ms), clicked a third of a second after the last key. Each
// iteration's figure is that longest hold, not the time the whole takes.
template <int ratio> void BM_LongestStall(benchmark::State& state)
{
    for (auto _ : state) {
        auto form = std::make_unique<Form1>();
        auto* text = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* lastBox = form->findChild<QLabel*>(QStringLiteral("Label6"));
        PaintCounter painted(lastBox);
        showAt(*form, ratio);
        processEventsUntilPainted(painted, 0);

        QElapsedTimer sinceLastTurn;
        qint64 longest = 0;
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceLastTurn.nsecsElapsed());
            sinceLastTurn.restart();
        });
        probe.start();
        sinceLastTurn.start();
        text->selectAll();
        for (const QChar digit : QString::number(state.range(0))) {
            text->insert(digit);
            idleFor(std::chrono::milliseconds(150));
        }
        idleFor(std::chrono::milliseconds(180));
        QMetaObject::invokeMethod(form->findChild<QPushButton*>(QStringLiteral("Command1")),
            "click", Qt::QueuedConnection);
        processEventsUntilPainted(painted, 1);
        QCoreApplication::processEvents();
        state.SetIterationTime(double(longest) / 1e9);
    }
}
BENCHMARK(BM_LongestStall<1>)
    ->Name("BM_LongestStall")
    ->Arg(999)
    ->Iterations(5) // each types at a person's pace, for most of a second
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongestStall<2>)
    ->Name("BM_LongestStallAtRatio2")
    ->Arg(999)
    ->Iterations(5) // each types at a person's pace, for most of a second
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    // Offscreen, with a screen of pixel ratio 1 and one of 2: Qt's scale factors, which a widget
    // takes from its screen on every Qt 6.
    QTemporaryDir screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString config = screens.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(config));
        file.write(R"({"screens": [
            {"name": "first", "x": 0, "y": 0, "width": 2048, "height": 1536, "dpr": 1.0},
            {"name": "second", "x": 2048, "y": 0, "width": 2048, "height": 1536, "dpr": 1.0}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
        qputenv("QT_SCREEN_SCALE_FACTORS", "1;2");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
