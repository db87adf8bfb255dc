// SPDX-License-Identifier: GPL-3.0-or-later
//
// The baseline of the start-up measurement: the least a Qt Widgets program
// does to put a window of the tool's size on the screen. A QApplication and
// one 1100x760 label, shown; nothing of the tool is linked.
//
// Prints "<monotonic ns at the first frame> <peak KiB once shown and idle>"
// and exits, so pttkeys_bench can start it as it starts the tool. With
// --stay it keeps running until it is ended, for measurements from outside
// (scripts/bench.sh).

#include "first_frame.h"

#include <QApplication>
#include <QLabel>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("PTT Key Configuration"));
    window.resize(1100, 760);
    window.show();
    const long long frame = bench::waitFirstFrame(window);
    // Idle: whatever the first frame left queued has run.
    QCoreApplication::processEvents();
    std::printf("%lld %ld\n", frame, bench::peakKib());
    std::fflush(stdout);
    if (QApplication::arguments().contains(QStringLiteral("--stay")))
        return QApplication::exec();
    return 0;
}
