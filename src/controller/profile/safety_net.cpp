#include "controller/profile/safety_net.h"

#include "controller/logging.h"
#include "controller/profile/profile_json.h"

#include <QFile>

namespace pttkeys {

SafetyNet::SafetyNet(HomeController& home, SnapshotStore store, QObject* parent)
    : QObject(parent), transfer_(home), store_(std::move(store)) {}

QCoro::Task<QString> SafetyNet::takeSnapshot(QString reason, QString& failure) {
    auto dumping = transfer_.dump();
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
    auto applying = transfer_.apply(std::get<Profile>(read));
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
