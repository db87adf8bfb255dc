// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/log_capture.h"

#include <QMutex>
#include <QtGlobal>

namespace pttkeys::test {

namespace {
// Gathers Qt log messages in a list shared by the whole file while a LogCapture exists. The
// constructor swaps in the handler and the destructor restores the earlier one; the mutex guards
// the list because messages may come from different threads.
QMutex mutex;
QStringList captured;
QtMessageHandler previous = nullptr;

// Messages are kept here and not passed on to the previous handler.
void handler(QtMsgType, const QMessageLogContext&, const QString& message) {
    QMutexLocker lock(&mutex);
    captured << message;
}
} // namespace

LogCapture::LogCapture() {
    QMutexLocker lock(&mutex);
    // The list is shared, so a new capture starts empty and also drops what an earlier one
    // gathered.
    captured.clear();
    previous = qInstallMessageHandler(handler);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previous);
}

QStringList LogCapture::lines() const {
    QMutexLocker lock(&mutex);
    return captured;
}

bool LogCapture::contains(const QString& fragment) const {
    // Searches the copy lines returns, so the mutex is not held during the search.
    for (const QString& line : lines())
        if (line.contains(fragment))
            return true;
    return false;
}

bool LogCapture::anyStartsWith(const QString& prefix) const {
    for (const QString& line : lines())
        if (line.startsWith(prefix))
            return true;
    return false;
}

} // namespace pttkeys::test
