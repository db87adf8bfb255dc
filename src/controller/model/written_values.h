// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/system_rgb_config.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>

namespace pttkeys {

// The values a multi-button device accepts but cannot report: each button's
// loop interval and loop count, and the four status colours. The tool keeps
// the last ones it wrote, per device, so it can show them again (marked as
// last written by this tool) and put them back after a factory reset.
//
// A device is known by its Bluetooth address. The address is only read when
// the Device tab asks for it, so values written before that are held for the
// session and filed under the address once it is known; with no folder set
// (tests, a program that keeps nothing) they are held for the session only.
class WrittenValues : public QObject {
    Q_OBJECT
public:
    explicit WrittenValues(QObject* parent = nullptr);

    struct Loop {
        std::optional<std::int64_t> interval;
        std::optional<std::int64_t> count;
        bool operator==(const Loop&) const = default;
    };

    // "written-values" in the application's data folder.
    static QString defaultFolder();
    // Where the per-device files go; empty keeps everything in memory.
    void setFolder(const QString& folder) { folder_ = folder; }
    const QString& folder() const { return folder_; }

    // The connected device answered with its address: what was kept for it
    // comes back, under what this session wrote since.
    void setDeviceAddress(const QString& address);
    // Another device (or none): nothing written so far belongs to it.
    void forgetDevice();

    Loop loop(int button) const;
    std::optional<protocol::SystemRgbConfig> statusColors() const { return statusColors_; }

    void rememberLoopInterval(int button, std::int64_t interval);
    void rememberLoopCount(int button, std::int64_t count);
    void rememberStatusColors(const protocol::SystemRgbConfig& colors);

signals:
    // Values came back from the device's file.
    void loaded();

private:
    QString filePath() const;
    void load();
    void store() const;

    QString folder_;
    QString address_;
    std::map<int, Loop> loops_;
    std::optional<protocol::SystemRgbConfig> statusColors_;
};

} // namespace pttkeys
