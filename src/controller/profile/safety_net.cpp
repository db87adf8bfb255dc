// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/safety_net.h"

#include "controller/home_controller.h"
#include "controller/logging.h"
#include "controller/profile/bounded_file_read.h"
#include "controller/profile/profile_json.h"
#include "controller/translate.h"

#include <QFile>

namespace pttkeys {

// Keeps references to `home`, here and inside the transfer, so the controller must outlive this
// object.
SafetyNet::SafetyNet(HomeController& home, SnapshotStore store, bool refreshScreen, QObject* parent)
    : QObject(parent), home_(home), refreshScreen_(refreshScreen), transfer_(home),
      store_(std::move(store)) {}

// Reads from the device only where a screen follows it, and only while a multi-button device is
// still connected, which may have changed during the apply.
void SafetyNet::refreshScreen() {
    if (refreshScreen_ && home_.isMultiButton())
        home_.readShownTab();
}

QCoro::Task<ProfileTransfer::DumpResult> SafetyNet::dump() {
    // Read only: every read names its button, so the screen, the current
    // button and the edits stay as they are.
    auto dumping = transfer_.dump();
    co_return co_await dumping;
}

QCoro::Task<ProfileTransfer::ApplyResult> SafetyNet::apply(Profile profile) {
    auto applying = transfer_.apply(std::move(profile));
    ProfileTransfer::ApplyResult result = co_await applying;
    // Runs whatever the outcome: an apply that stopped halfway has already written some buttons,
    // and the tab would go on showing their old values.
    refreshScreen();
    co_return result;
}

// An empty path carries a failed snapshot on to runAfterSnapshot, which decides whether the action
// still runs. The strings are taken by value because the coroutine outlives the call that started
// it.
QCoro::Task<bool> SafetyNet::runUndoable(QString reason, Action action, QString doneText) {
    QString failure;
    emit snapshotStarted();
    auto taking = takeSnapshot(reason, failure);
    const QString path = co_await taking;
    // Sent for a failed snapshot too, and before any question or the action itself, so each start
    // has its end.
    emit snapshotEnded();
    auto running = runAfterSnapshot(path, reason, std::move(action), doneText);
    co_return co_await running;
}

// No snapshot signals here: the device is not read, only a file is written.
QCoro::Task<bool> SafetyNet::runUndoableFrom(Profile current, QString reason, Action action,
                                             QString doneText) {
    QString failure;
    const QString path = keep(current, reason, failure);
    auto running = runAfterSnapshot(path, reason, std::move(action), doneText);
    co_return co_await running;
}

// The question is reached only with an empty path, a supported device and a question set; in every
// other case the action runs straight away.
QCoro::Task<bool> SafetyNet::runAfterSnapshot(QString path, QString reason, Action action,
                                              QString doneText) {
    // A device that has no configuration to copy (an older one) goes ahead
    // as before; one whose copy failed is overwritten only when the person
    // agrees, since the action could not be undone.
    if (path.isEmpty() && !transfer_.unsupported() && question_ && !question_(shownFailure_)) {
        logLine(QStringLiteral("snapshot: ") + reason + QStringLiteral(" not run"));
        co_return false;
    }
    // `action` is this coroutine's own parameter, so whatever a lambda captured stays alive until
    // the await ends.
    auto running = action();
    const bool done = co_await running;
    // An action that failed gets no undo offer, even if it changed something; its snapshot file
    // still stays in the store.
    if (done && !path.isEmpty())
        emit undoOffered(doneText, path);
    co_return done;
}

// One button with either loop value set is enough for the loops to count as restored. With loops
// on one button and no status colours, the second text is chosen.
QString SafetyNet::undoneText(const Profile& profile) {
    // The loop values and status colours cannot be read from the device; a
    // snapshot holds them only where this tool had written them, so the
    // toast says which came back.
    bool loops = false;
    for (const ButtonProfile& button : profile.buttons)
        loops = loops || button.loopInterval || button.loopCount;
    const bool colors = profile.statusColors.has_value();
    const QString back = translated("The previous settings are back.");
    if (loops && colors)
        return back + QLatin1Char(' ') +
               translated("So are the loop values and status colours this tool last wrote.");
    if (loops)
        return back + QLatin1Char(' ') +
               translated("So are the loop values this tool last wrote; the status colours were "
                          "not known and were not restored.");
    if (colors)
        return back + QLatin1Char(' ') +
               translated("So are the status colours this tool last wrote; the loop values were "
                          "not known and were not restored.");
    return back + QLatin1Char(' ') +
           translated("The loop values and status colours were not known and were not restored.");
}

QCoro::Task<bool> SafetyNet::undo(QString snapshotPath) {
    auto read = readProfileFile(snapshotPath);
    if (auto* error = std::get_if<ProfileError>(&read)) {
        logLine(QStringLiteral("undo: ") + error->message());
        home_.showToast(translated("Undo failed!"), ToastKind::failure);
        co_return false;
    }
    // Kept after the apply, which works on its own copy, because the toast is worded from what the
    // snapshot held.
    const Profile profile = std::get<Profile>(read);
    auto applying = apply(profile);
    const ProfileTransfer::ApplyResult result = co_await applying;
    // Only a read-back that matches counts. With the outcome `differs` the profile was written and
    // stored, yet the person sees the failure toast and the log gets the message.
    const bool done = result.outcome == ProfileTransfer::Outcome::applied;
    if (!done)
        logLine(QStringLiteral("undo: ") + result.message);
    home_.showToast(done ? undoneText(profile) : translated("Undo failed!"),
                    done ? ToastKind::success : ToastKind::failure);
    co_return done;
}

// Fills two texts on failure: `failure` holds the store's own reason for the log and the caller,
// `shownFailure_` the translated one for the question. The latter is not cleared on success; it is
// read only when the path is empty, and each way to an empty path sets it first.
QString SafetyNet::keep(const Profile& profile, const QString& reason, QString& failure) {
    const QString path = store_.save(profile, reason, &failure);
    if (path.isEmpty()) {
        logLine(QStringLiteral("snapshot: none taken: ") + failure);
        shownFailure_ = translated("the folder %1 cannot be written").arg(store_.folder());
    } else {
        logLine(QStringLiteral("snapshot: ") + path);
    }
    return path;
}

// `failure` is a reference held across the await, so the caller must keep it alive until the task
// has finished.
QCoro::Task<QString> SafetyNet::takeSnapshot(QString reason, QString& failure) {
    auto dumping = dump();
    const ProfileTransfer::DumpResult dumped = co_await dumping;
    if (!dumped.profile) {
        failure = dumped.failure;
        shownFailure_ = translated("the device did not give its settings");
        logLine(QStringLiteral("snapshot: none taken: ") + failure);
        co_return QString();
    }
    co_return keep(*dumped.profile, reason, failure);
}

// Unlike undo, shows no toast and hands the full result to the caller. An unreadable file counts
// as `refused`, since nothing has been written by then.
QCoro::Task<ProfileTransfer::ApplyResult> SafetyNet::restore(QString path) {
    auto read = readProfileFile(path);
    if (auto* error = std::get_if<ProfileError>(&read))
        co_return ProfileTransfer::ApplyResult{
            ProfileTransfer::Outcome::refused, error->message(), {}};
    auto applying = apply(std::get<Profile>(read));
    co_return co_await applying;
}

std::variant<Profile, ProfileError> readProfileFile(const QString& path) {
    // A profile is a few kilobytes; anything far larger is not one.
    constexpr qint64 kMaxSize = 4 * 1024 * 1024;
    const BoundedFileRead::Result read = BoundedFileRead::read(path, kMaxSize);
    if (const auto* why = std::get_if<QString>(&read))
        return ProfileError{QString(), QStringLiteral("cannot read %1: %2").arg(path, *why)};
    // The limit in this message is fixed text and has to change together with `kMaxSize`.
    if (std::holds_alternative<BoundedFileRead::TooLarge>(read))
        return ProfileError{QString(), QStringLiteral("%1 is too large to be a profile (more "
                                                      "than 4 MiB)")
                                           .arg(path)};
    // Both failures must have returned before this, since std::get throws when the variant holds
    // something else.
    return ProfileJson::read(std::get<QByteArray>(read));
}

} // namespace pttkeys
