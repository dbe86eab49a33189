// Measures one full update of the welcome message preview as typing causes
// it: a hex box of the window changes, the window packs both messages and
// works out all 60 cells, and both previews are painted.

#include "DisplayPreview.h"
#include "Form1.h"
#include "ProcessCpuTime.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace vez;

namespace {

constexpr double TargetMs = 1.0;

void print(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

struct Spread {
    double median;
    double p99;
    double slowest;
};

Spread spreadOf(std::vector<double> timesMs) {
    std::sort(timesMs.begin(), timesMs.end());
    return {timesMs[timesMs.size() / 2], timesMs[timesMs.size() * 99 / 100], timesMs.back()};
}

QString describe(const Spread& spread) {
    return QStringLiteral("median %1 ms, 99th percentile %2 ms, slowest %3 ms")
        .arg(spread.median, 0, 'f', 4)
        .arg(spread.p99, 0, 'f', 4)
        .arg(spread.slowest, 0, 'f', 4);
}

} // namespace

int main(int argc, char* argv[]) {
    // Nothing is shown: the previews are painted into images.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vez470-preview-bench"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Measures one full update of the welcome message preview."));
    parser.addHelpOption();
    parser.addOption({"runs", "Updates to time (default 2000).", "n", "2000"});
    parser.process(app);
    bool ok = false;
    const int runs = parser.value("runs").toInt(&ok);
    if (!ok || runs < 1) {
        std::fprintf(stderr, "vez470-preview-bench: --runs wants a positive whole number\n");
        return 2;
    }

    Form1 window;
    // On the tab "Welcome Msg", laid out, so that the previews have their real size.
    window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    window.show();
    QCoreApplication::processEvents();
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("L1H_5"));
    const std::array<DisplayPreview*, 2> previews = {
        window.findChild<DisplayPreview*>(QStringLiteral("Preview1")),
        window.findChild<DisplayPreview*>(QStringLiteral("Preview2"))};
    std::array<QImage, 2> images;
    for (std::size_t i = 0; i < previews.size(); ++i) {
        images[i] = QImage(previews[i]->size() * previews[i]->devicePixelRatio(),
                           QImage::Format_ARGB32_Premultiplied);
        images[i].setDevicePixelRatio(previews[i]->devicePixelRatio());
    }

    std::vector<double> workOutMs;
    std::vector<double> paintMs;
    std::vector<double> totalMs;
    std::vector<double> cpuMs;
    const QString texts[] = {QStringLiteral("5B"), QStringLiteral("4")}; // the second shifts
    for (int run = -100; run < runs; ++run) {                            // a hundred to warm up
        const double cpuBefore = processCpuMs();
        QElapsedTimer clock;
        clock.start();
        box->setText(texts[run & 1]); // the window refreshes both previews
        const qint64 workedOut = clock.nsecsElapsed();
        for (std::size_t i = 0; i < previews.size(); ++i)
            previews[i]->render(&images[i]);
        const qint64 painted = clock.nsecsElapsed();
        const double cpuAfter = processCpuMs();
        if (run >= 0) {
            cpuMs.push_back(cpuAfter - cpuBefore);
            workOutMs.push_back(workedOut / 1e6);
            paintMs.push_back((painted - workedOut) / 1e6);
            totalMs.push_back(painted / 1e6);
        }
    }

    // The wall clock also counts the time other programs hold the CPU; the
    // CPU time is this update's own work, which must stay short every time.
    const Spread total = spreadOf(totalMs);
    const Spread cpu = spreadOf(cpuMs);
    const bool passed = total.median < TargetMs && cpu.p99 < TargetMs;
    print(QStringLiteral("(d) welcome message preview: one full update (both messages, 60 cells) "
                         "after a hex box changes, %1 runs")
              .arg(runs));
    print(QStringLiteral("    previews of %1 x %2 and %3 x %4 points")
              .arg(previews[0]->width())
              .arg(previews[0]->height())
              .arg(previews[1]->width())
              .arg(previews[1]->height()));
    print(QStringLiteral("    pack and work out the cells: %1").arg(describe(spreadOf(workOutMs))));
    print(QStringLiteral("    paint both previews: %1").arg(describe(spreadOf(paintMs))));
    print(QStringLiteral("    whole update, wall clock: %1").arg(describe(total)));
    print(QStringLiteral("    whole update, CPU time: %1").arg(describe(cpu)));
    print(QStringLiteral("    median %1 ms and CPU 99th percentile %2 ms (targets under %3 ms): %4")
              .arg(total.median, 0, 'f', 4)
              .arg(cpu.p99, 0, 'f', 4)
              .arg(TargetMs)
              .arg(passed ? QStringLiteral("PASS") : QStringLiteral("FAIL")));

    // Actions that change many boxes at once: each must work the preview out
    // once, not once per box.
    struct Action {
        QString name;
        QStringList prepare; // buttons that bring the window into the state it is meant for
        QString button;
    };
    const auto click = [&](const QString& name) {
        window.findChild<QAbstractButton*>(name)->click();
    };
    const std::array<Action, 3> actions = {
        // From the start-up state (both messages in Hex) to the factory texts in ASCII.
        Action{QStringLiteral("Set All Default"), {"Op_L1H", "Op_L2H"}, "SetAllDefault"},
        Action{QStringLiteral("message 2 to ASCII"), {"Op_L2H"}, "Op_L2A"},
        Action{QStringLiteral("message 2 to Hex"), {"Op_L2A"}, "Op_L2H"},
    };
    bool oncePerAction = true;
    print(QStringLiteral("(e) actions that change many boxes, %1 runs each").arg(runs / 10));
    for (const Action& action : actions) {
        std::vector<double> actionMs;
        int mostUpdates = 0;
        for (int run = -10; run < runs / 10; ++run) {
            for (const QString& button : action.prepare)
                click(button);
            const int before = previews[1]->updateCount();
            QElapsedTimer clock;
            clock.start();
            click(action.button);
            const qint64 elapsed = clock.nsecsElapsed();
            mostUpdates = std::max(mostUpdates, previews[1]->updateCount() - before);
            if (run >= 0)
                actionMs.push_back(elapsed / 1e6);
        }
        oncePerAction = oncePerAction && mostUpdates == 1;
        print(QStringLiteral("    %1: %2; preview worked out %3 times (target once): %4")
                  .arg(action.name, describe(spreadOf(actionMs)), QString::number(mostUpdates),
                       mostUpdates == 1 ? QStringLiteral("PASS") : QStringLiteral("FAIL")));
    }
    return passed && oncePerAction ? 0 : 1;
}
