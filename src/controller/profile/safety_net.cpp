// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/safety_net.h"

#include "controller/home_controller.h"
#include "controller/logging.h"
#include "controller/profile/profile_json.h"
#include "controller/translate.h"

#include <QFile>

namespace pttkeys {

SafetyNet::SafetyNet(HomeController& home, SnapshotStore store, bool refreshScreen, QObject* parent)
    : QObject(parent), home_(home), refreshScreen_(refreshScreen), transfer_(home),
      store_(std::move(store)) {}

void SafetyNet::refreshScreen() {
    if (refreshScreen_ && home_.productType() == 6)
        home_.readShownTab();
}

QCoro::Task<ProfileTransfer::DumpResult> SafetyNet::dump() {
    auto dumping = transfer_.dump();
    ProfileTransfer::DumpResult result = co_await dumping;
    refreshScreen();
    co_return result;
}

QCoro::Task<ProfileTransfer::ApplyResult> SafetyNet::apply(Profile profile) {
    auto applying = transfer_.apply(std::move(profile));
    ProfileTransfer::ApplyResult result = co_await applying;
    refreshScreen();
    co_return result;
}

QCoro::Task<bool> SafetyNet::runUndoable(QString reason, Action action, QString doneText) {
    QString failure;
    auto taking = takeSnapshot(reason, failure);
    const QString path = co_await taking;
    // The action goes ahead without a snapshot too (the device may simply
    // not be a multi-button one); it just cannot be undone.
    auto running = action();
    const bool done = co_await running;
    if (done && !path.isEmpty())
        emit undoOffered(doneText, path);
    co_return done;
}

QCoro::Task<bool> SafetyNet::undo(QString snapshotPath) {
    auto restoring = restore(snapshotPath);
    const ProfileTransfer::ApplyResult result = co_await restoring;
    const bool done = result.outcome == ProfileTransfer::Outcome::applied;
    if (!done)
        logLine(QStringLiteral("undo: ") + result.message);
    home_.showToast(done ? translated("The previous settings are back.")
                         : translated("Undo failed!"),
                    done ? ToastKind::success : ToastKind::failure);
    co_return done;
}

QCoro::Task<QString> SafetyNet::takeSnapshot(QString reason, QString& failure) {
    auto dumping = dump();
    const ProfileTransfer::DumpResult dumped = co_await dumping;
    if (!dumped.profile) {
        failure = dumped.failure;
        logLine(QStringLiteral("snapshot: none taken: ") + failure);
        co_return QString();
    }
    const QString path = store_.save(*dumped.profile, reason, &failure);
    if (!path.isEmpty())
        logLine(QStringLiteral("snapshot: ") + path);
    co_return path;
}

QCoro::Task<ProfileTransfer::ApplyResult> SafetyNet::restore(QString path) {
    auto read = readProfileFile(path);
    if (auto* error = std::get_if<ProfileError>(&read))
        co_return ProfileTransfer::ApplyResult{
            ProfileTransfer::Outcome::refused, error->message(), {}};
    auto applying = apply(std::get<Profile>(read));
    co_return co_await applying;
}

std::variant<Profile, ProfileError> readProfileFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ProfileError{QString(),
                            QStringLiteral("cannot read %1: %2").arg(path, file.errorString())};
    // A profile is a few kilobytes; anything far larger is not one.
    constexpr qint64 kMaxSize = 4 * 1024 * 1024;
    if (file.size() > kMaxSize)
        return ProfileError{QString(), QStringLiteral("%1 is too large to be a profile").arg(path)};
    return ProfileJson::read(file.readAll());
}

} // namespace pttkeys
