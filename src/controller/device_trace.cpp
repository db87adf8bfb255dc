// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/device_trace.h"

#include "keys/hid_names.h"
#include "protocol/commands.h"
#include "protocol/frame_description.h"
#include "protocol/macro_entry.h"

#include <QDateTime>

namespace pttkeys {

namespace {
// A keyboard macro step names its keys ("keys Ctrl+Shift+M"), so a trace
// shows what the button will type, not only its bytes. A step write carries
// button, slot, report, delay (4), length and the data from byte 4 of the
// frame; a slot read reply is decoded as the macro feature decodes it.
QString keyboardStepText(const TraceEntry& entry) {
    if (entry.code != protocol::commands::writeMacroData.code)
        return {};
    std::optional<protocol::MacroEntry> step;
    if (entry.kind == TraceEntry::Kind::sent && entry.direction == protocol::kDirWrite &&
        entry.bytes.size() >= 20) {
        protocol::MacroEntry written;
        written.reportId = entry.bytes[6];
        written.data.assign(entry.bytes.begin() + 12, entry.bytes.begin() + 20);
        step = written;
    } else if (entry.kind == TraceEntry::Kind::received && entry.direction == protocol::kDirRead) {
        step = protocol::MacroEntry::fromResponse(entry.bytes);
    }
    if (!step || step->reportId != protocol::kReportKeyboard)
        return {};
    const QString keys =
        keyboardReportName(QList<int>(step->data.begin(), step->data.end()), KeyWording::english);
    return QStringLiteral(", keys ") + (keys.isEmpty() ? QStringLiteral("none") : keys);
}
} // namespace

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
        return QString::fromStdString(protocol::describeRequest(entry.bytes)) +
               keyboardStepText(entry);
    case TraceEntry::Kind::received:
        return QString::fromStdString(
                   protocol::describeReply(entry.direction, entry.code, entry.bytes)) +
               keyboardStepText(entry);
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
