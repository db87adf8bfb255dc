// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>

namespace pttkeys::cli {

// The program's standard output as a QIODevice that remembers the first
// failed write, so a full disk, a closed pipe or a closed descriptor turns
// into an exit status instead of output silently lost. When the descriptor
// was closed before the program started, it is held by /dev/null (so no file
// the program opens later takes its number and receives the output) and
// every write fails.
class StandardOutput : public QIODevice {
    Q_OBJECT
public:
    explicit StandardOutput(int fd = 1, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    // Empty while every write went through; otherwise the reason of the
    // first that did not.
    const QString& failure() const { return failure_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    int fd_;
    bool closedAtStart_ = false;
    QString failure_;
};

} // namespace pttkeys::cli
