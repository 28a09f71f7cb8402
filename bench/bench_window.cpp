#include "bareform.h"
#include "form1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <benchmark/benchmark.h>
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
template <typename Window> void BM_ClickToRepaint(benchmark::State& state)
{
    Window form;
    if (auto* bound = form.template findChild<QLineEdit*>(QStringLiteral("Text1")))
        bound->setText(QString::number(state.range(0)));
    auto* button = form.template findChild<QPushButton*>(QStringLiteral("Command1"));
    const QList<QLabel*> labels = form.template findChildren<QLabel*>();
    QLabel* lastBox = *std::ranges::find_if(
        labels, [](QLabel* label) { return label->geometry() == QRect(368, 16, 60, 67); });
    PaintCounter painted(lastBox);
    form.show();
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

// The first click of a new window with a bound, its own caches empty: the row's size is fitted
// over every number the bound can draw. (Qt's font caches stay warm after the first iteration.)
void BM_FirstClick(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<Form1>();
        form->findChild<QLineEdit*>(QStringLiteral("Text1"))
            ->setText(QString::number(state.range(0)));
        auto* lastBox = form->findChild<QLabel*>(QStringLiteral("Label6"));
        PaintCounter painted(lastBox);
        form->show();
        processEventsUntilPainted(painted, 0);
        state.ResumeTiming();

        form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        processEventsUntilPainted(painted, 1);

        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstClick)->Arg(45)->Arg(999)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
