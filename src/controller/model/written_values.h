// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/system_rgb_config.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace pttkeys {

// The values a multi-button device accepts but cannot report: each button's
// loop interval and loop count, and the four status colours. The tool keeps
// the last ones it wrote, per device, so it can show them again (marked as
// last written by this tool) and put them back after a factory reset.
//
// A device is known by its Bluetooth address, which the controller reads
// before these values are first read, written or copied; values written
// before it is known are held for the session and filed under the address
// once it is. With no folder set (tests, a program that keeps nothing) they
// are held for the session only. A file that cannot be read (not a regular
// file, say) is never replaced: the values then last for the session.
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
    // Whether the connected device's address is known yet.
    bool knowsDevice() const { return !address_.isEmpty(); }
    // How the connected device's address is read (one exchange, which ends
    // in setDeviceAddress); the controller sets it.
    void setAddressReader(std::function<QCoro::Task<void>()> reader) {
        addressReader_ = std::move(reader);
    }
    // Reads the address unless it is known, so the values kept for this
    // device are there before they are first read, written or copied. A
    // device that does not answer keeps them for the session only.
    QCoro::Task<void> learnDevice();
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
    // The device's file could not be read or written; said once per device.
    void warning(const QString& text);

private:
    QString filePath() const;
    void load();
    void store();
    void warn(const QString& text);

    QString folder_;
    std::function<QCoro::Task<void>()> addressReader_;
    QString address_;
    bool unusable_ = false;
    bool warned_ = false;
    std::map<int, Loop> loops_;
    std::optional<protocol::SystemRgbConfig> statusColors_;
};

} // namespace pttkeys
