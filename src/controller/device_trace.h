// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/log_tap.h"
#include "device/frame_tap.h"
#include "protocol/bytes.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <deque>

namespace pttkeys {

// One line of the protocol trace, kept raw: formatting waits until someone
// looks at it.
struct TraceEntry {
    enum class Kind { sent, received, line };
    Kind kind = Kind::line;
    qint64 msecsSinceEpoch = 0;
    protocol::Bytes bytes;
    // The command a frame carries, or the request a reply answers.
    std::uint8_t direction = 0;
    std::uint8_t code = 0;
    QString text; // diagnostic line
};

// The last frames written, replies read and diagnostic lines of one device
// link, at most `capacity` of them. Recording copies a few bytes and
// returns, so the queue never waits on it; the device log window formats
// entries only while it is shown.
class DeviceTrace : public QObject, public FrameTap, public LogTap {
    Q_OBJECT
public:
    static constexpr int kCapacity = 5000;

    explicit DeviceTrace(QObject* parent = nullptr, int capacity = kCapacity);
    ~DeviceTrace() override;

    int size() const { return static_cast<int>(entries_.size()); }
    const TraceEntry& at(int index) const { return entries_[static_cast<std::size_t>(index)]; }
    void clear();

    // One entry as a line of text: time, direction, decoded command, bytes.
    static QString timeText(const TraceEntry& entry);
    static QString directionText(const TraceEntry& entry);
    static QString summaryText(const TraceEntry& entry);
    static QString bytesText(const TraceEntry& entry);
    static QString lineText(const TraceEntry& entry);

    void frameWritten(protocol::ByteView frame) override;
    void replyRead(protocol::ByteView reply) override;
    void lineLogged(const QString& line) override;

signals:
    // An entry was added at the end; when the trace was full, the oldest
    // entry went first.
    void appended(bool droppedOldest);
    void cleared();

private:
    void add(TraceEntry entry);

    int capacity_;
    std::deque<TraceEntry> entries_;
    std::uint8_t lastDirection_ = 0;
    std::uint8_t lastCode_ = 0;
};

} // namespace pttkeys
