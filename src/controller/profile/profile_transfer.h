// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/profile/profile.h"
#include "controller/settings/setting.h"
#include "controller/settings/setting_operations.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>

namespace pttkeys {

class HomeController;

// Copies a whole configuration between a multi-button device and a Profile,
// setting by setting as the setting table lists them, through the features'
// own operations: a dump reads every button in turn, an apply writes every
// button, stores to flash and reads everything back.
// Every operation names its button: neither walk moves the current button or
// touches the person's edits, except that an apply drops the edits it
// overwrites (the person confirmed that before).
class ProfileTransfer : public QObject {
    Q_OBJECT
public:
    explicit ProfileTransfer(HomeController& home, QObject* parent = nullptr);

    struct DumpResult {
        std::optional<Profile> profile;
        QString failure; // why there is none
    };
    QCoro::Task<DumpResult> dump();

    enum class Outcome {
        applied,     // written, stored and read back equal
        refused,     // the profile does not fit or no device to write to; nothing written
        deviceError, // a frame did not go out or the read-back got no reply
        differs,     // written and stored, but the read-back differs
    };
    struct ApplyResult {
        Outcome outcome = Outcome::refused;
        QString message;
        QStringList differences;
    };
    // Checks the profile against the connected device first and writes
    // nothing at all when it does not fit.
    QCoro::Task<ApplyResult> apply(Profile profile);

    // Why this device cannot take the profile (no device, a legacy device,
    // other buttons or macro slots); nothing when it can.
    std::optional<ProfileError> check(const Profile& profile) const;
    // Why no profile can be read from or written to the connected device.
    std::optional<QString> unsupported() const;

signals:
    // `done` of `total` steps; `step` names the one that just finished.
    void progress(int done, int total, const QString& step);

private:
    QCoro::Task<DumpResult> readAll();
    // The settings of one scope (of `button`, for the button ones).
    QCoro::Task<bool> readScope(SettingScope scope, int button, Profile& profile, QString& failure);
    QCoro::Task<bool> writeScope(SettingScope scope, int button, const Profile& profile,
                                 QString& failure);
    void step(const QString& what);

    HomeController& home_;
    SettingFeatures features_;
    // Paths a dump filled from what this tool last wrote.
    QStringList lastWritten_;
    int done_ = 0;
    int total_ = 0;
};

} // namespace pttkeys
