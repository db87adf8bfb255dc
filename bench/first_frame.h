// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the start-up measurement does the same way in the bare program and
// in the tool: one clock that every process shares, the wait for the first
// painted frame, and the peak resident memory.

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>

// Under `valgrind --tool=callgrind` the programs mark what they measure: the
// instructions up to the first frame, and each tab's first display, each in
// a dump of its own (instruction counts do not depend on the machine's
// load). Without valgrind's header the marks are left out.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#define CALLGRIND_ZERO_STATS
#endif

namespace bench {

// Nanoseconds on the monotonic clock, which is the same in every process,
// so a parent can subtract the moment it started a child.
inline long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs the event loop until `widget`'s window is exposed and returns the
// time. A widget window paints and flushes its first frame while it handles
// the expose event, so the first zero-timer turn that finds the window
// exposed comes after that frame.
inline long long waitFirstFrame(const QWidget& widget) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const QWindow* window = widget.windowHandle();
        if (window && window->isExposed())
            loop.quit();
    });
    poll.start(0);
    loop.exec();
    CALLGRIND_DUMP_STATS_AT("first frame");
    return monotonicNs();
}

// The peak resident set size of this program so far (the kernel's
// high-water mark, VmHWM), KiB. Not getrusage's ru_maxrss: that one keeps
// the high-water mark of the process before its exec, so a program started
// by a large parent would report the parent's size.
inline long peakKib() {
    long kib = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld", &kib) == 1)
                break;
        std::fclose(status);
    }
    return kib;
}

} // namespace bench
