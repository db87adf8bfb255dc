#include "controller/device_trace.h"

#include "protocol/frame_description.h"

#include <QDateTime>

namespace pttkeys {

DeviceTrace::DeviceTrace(QObject* parent, int capacity) : QObject(parent), capacity_(capacity) {
    attachLogTap(this);
}

DeviceTrace::~DeviceTrace() {
    detachLogTap(this);
}

void DeviceTrace::clear() {
    entries_.clear();
    emit cleared();
}

void DeviceTrace::add(TraceEntry entry) {
    entry.msecsSinceEpoch = QDateTime::currentMSecsSinceEpoch();
    const bool full = static_cast<int>(entries_.size()) >= capacity_;
    if (full)
        entries_.pop_front();
    entries_.push_back(std::move(entry));
    emit appended(full);
}

void DeviceTrace::frameWritten(protocol::ByteView frame) {
    TraceEntry entry;
    entry.kind = TraceEntry::Kind::sent;
    entry.bytes.assign(frame.begin(), frame.end());
    if (frame.size() >= 4) {
        lastDirection_ = frame[2];
        lastCode_ = frame[3];
    }
    entry.direction = lastDirection_;
    entry.code = lastCode_;
    add(std::move(entry));
}

void DeviceTrace::replyRead(protocol::ByteView reply) {
    // A reply is read right after its request on the same handle: name it
    // after the last frame written.
    TraceEntry entry;
    entry.kind = TraceEntry::Kind::received;
    entry.bytes.assign(reply.begin(), reply.end());
    entry.direction = lastDirection_;
    entry.code = lastCode_;
    add(std::move(entry));
}

void DeviceTrace::lineLogged(const QString& line) {
    TraceEntry entry;
    entry.kind = TraceEntry::Kind::line;
    entry.text = line;
    add(std::move(entry));
}

QString DeviceTrace::timeText(const TraceEntry& entry) {
    return QDateTime::fromMSecsSinceEpoch(entry.msecsSinceEpoch)
        .toString(QStringLiteral("HH:mm:ss.zzz"));
}

QString DeviceTrace::directionText(const TraceEntry& entry) {
    // Protocol words, kept in English like the log lines, so a pasted trace
    // reads the same to whoever gets the bug report.
    switch (entry.kind) {
    case TraceEntry::Kind::sent:
        return QStringLiteral("sent");
    case TraceEntry::Kind::received:
        return QStringLiteral("received");
    case TraceEntry::Kind::line:
        break;
    }
    return QStringLiteral("log");
}

QString DeviceTrace::summaryText(const TraceEntry& entry) {
    switch (entry.kind) {
    case TraceEntry::Kind::sent:
        return QString::fromStdString(protocol::describeRequest(entry.bytes));
    case TraceEntry::Kind::received:
        return QString::fromStdString(
            protocol::describeReply(entry.direction, entry.code, entry.bytes));
    case TraceEntry::Kind::line:
        break;
    }
    return entry.text;
}

QString DeviceTrace::bytesText(const TraceEntry& entry) {
    return QString::fromStdString(protocol::hexDump(entry.bytes));
}

QString DeviceTrace::lineText(const TraceEntry& entry) {
    QString line = timeText(entry) + QLatin1Char('\t') + directionText(entry) + QLatin1Char('\t') +
                   summaryText(entry);
    if (entry.kind != TraceEntry::Kind::line)
        line += QLatin1Char('\t') + bytesText(entry);
    return line;
}

} // namespace pttkeys
