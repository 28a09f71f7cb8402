// Clicks the window's button 100,000 times, offscreen, each click painted, and reports the
// resident memory at the start and the end and the clicks per second.
//
//     build/ci/bench/soak_window [clicks]

#include "form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextStream>
#include <unistd.h>

namespace {

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? QByteArray(argv[1]).toInt() : 100'000;

    Form1 form;
    form.show();
    auto* button = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    // A first click loads the fonts and fills the caches, which is no growth.
    button->click();
    QCoreApplication::processEvents();
    const double startMiB = residentMiB();

    QElapsedTimer timer;
    timer.start();
    for (int click = 0; click < clicks; ++click) {
        button->click();
        QCoreApplication::processEvents();
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const double endMiB = residentMiB();

    QTextStream(stdout) << clicks << " clicks in " << seconds << " s: " << clicks / seconds
                        << " clicks/s; resident memory " << startMiB << " MiB at the start, "
                        << endMiB << " MiB at the end (growth " << (endMiB - startMiB) * 1024
                        << " KiB)\n";
    return 0;
}
