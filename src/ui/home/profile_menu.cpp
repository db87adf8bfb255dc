// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/profile_menu.h"

#include "controller/device_link.h"
#include "controller/home_controller.h"
#include "controller/logging.h"
#include "controller/profile/profile_changes.h"
#include "controller/profile/profile_json.h"
#include "controller/profile/safety_net.h"
#include "controller/translate.h"
#include "ui/blocks/transfer_progress.h"
#include "ui/dialogs/import_summary_dialog.h"
#include "ui/dialogs/profile_file_dialog.h"
#include "ui/dialogs/snapshot_dialog.h"
#include "ui/home/unsaved_guard.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QSaveFile>
#include <QStandardPaths>

namespace pttkeys {

namespace {

using Purpose = ProfileFileDialog::Purpose;

// Moves whole profiles between the device and files, in coroutines started from three menu
// entries. Export asks for a path, dumps the device and saves the result. Import and restore
// differ in where the path comes from and meet in applyFile, which checks the file, asks about
// unsaved edits, dumps the device, shows the differences and then writes. Device work goes through
// the controller's SafetyNet. Outcomes are told in toasts, with the technical details in the log,
// and cancelling a dialog ends the run with nothing written.
QString documents() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// A bar that follows a dump or apply. Modal to the window, so nothing else
// is edited while the buttons are walked.
QPointer<QProgressDialog> showProgress(SafetyNet& net, QWidget* parent, const char* labelKey) {
    return showTransferProgress(net.transfer(), parent, QStringLiteral("profileProgress"),
                                translated(labelKey));
}

// The QPointer is null once the dialog has been destroyed, for example along with its parent, so
// closing is then skipped.
void closeProgress(const QPointer<QProgressDialog>& progress) {
    if (progress) {
        progress->close();
        progress->deleteLater();
    }
}

// The red toast for a profile that was refused: which field and why, in the
// window's language; a reason the window cannot put in its language (one
// from the system) stays in the log, and the toast names the field only.
void toastRefused(HomeController& home, const ProfileError& error) {
    logLine(QStringLiteral("profile: refused: ") + error.message());
    QString text;
    // Four cases: reason and path give "path: reason"; a reason without a path puts the "not a
    // valid profile" sentence where the path would stand; a path alone names the field; with
    // neither, that sentence is the whole toast.
    if (!error.shownReason.isEmpty())
        text = translated("The profile was not applied. %1: %2")
                   .arg(error.path.isEmpty() ? translated("This file is not a valid profile.")
                                             : error.path,
                        error.shownReason);
    else if (error.path.isEmpty())
        text = translated("This file is not a valid profile.");
    else
        text = translated("The profile was not applied, wrong field: ") + error.path;
    home.showToast(text, ToastKind::failure);
}

} // namespace

// The menu owns this object and the actions. The entries appear in the order export, import,
// restore because members are initialised in the order the class declares them; reordering those
// fields would reorder the menu. The actions start without text, which retranslate fills in.
ProfileMenu::ProfileMenu(HomeController& controller, QMenu* menu, QWidget* dialogParent)
    : QObject(menu), controller_(controller), dialogParent_(dialogParent),
      export_(menu->addAction(Icons::icon(QStringLiteral("export"), MyStyles::text()), QString())),
      import_(menu->addAction(Icons::icon(QStringLiteral("import"), MyStyles::text()), QString())),
      restore_(
          menu->addAction(Icons::icon(QStringLiteral("history"), MyStyles::text()), QString())) {
    export_->setObjectName(QStringLiteral("exportProfileEntry"));
    import_->setObjectName(QStringLiteral("importProfileEntry"));
    restore_->setObjectName(QStringLiteral("restoreSnapshotEntry"));
    // A signal handler cannot await, so each coroutine is started here and left to finish by
    // itself.
    connect(export_, &QAction::triggered, this, [this] { startDetached(exportProfile()); });
    connect(import_, &QAction::triggered, this, [this] { startDetached(importProfile()); });
    connect(restore_, &QAction::triggered, this, [this] { startDetached(restoreSnapshot()); });
    retranslate();
}

void ProfileMenu::retranslate() {
    export_->setText(translated("Export profile…"));
    import_->setText(translated("Import profile…"));
    restore_->setText(translated("Restore a snapshot…"));
    refresh();
}

void ProfileMenu::refresh() {
    const bool usable = controller_.isMultiButton() && !controller_.noDevice();
    for (QAction* entry : {export_, import_, restore_})
        entry->setEnabled(usable);
}

QCoro::Task<void> ProfileMenu::exportProfile() {
    // The path is asked for first, so a cancelled dialog costs no reading of the device.
    const QString path = ProfileFileDialog::ask(Purpose::exportProfile, documents(), dialogParent_);
    if (path.isEmpty())
        co_return;
    // After the await below, this method works with locals alone, so its end does not depend on
    // this object, which goes when the menu goes.
    HomeController& home = controller_;
    SafetyNet& net = home.safetyNet();
    const QPointer<QProgressDialog> progress =
        showProgress(net, dialogParent_, "Reading the device…");
    auto dumping = net.dump();
    const ProfileTransfer::DumpResult result = co_await dumping;
    closeProgress(progress);
    bool written = false;
    if (result.profile) {
        // QSaveFile writes to a temporary file and replaces the target at commit. If opening,
        // writing or committing fails, a file already at that path keeps its old content.
        QSaveFile file(path);
        written = file.open(QIODevice::WriteOnly) &&
                  file.write(ProfileJson::write(*result.profile)) >= 0 && file.commit();
        if (!written)
            logLine(QStringLiteral("profile: cannot write %1: %2").arg(path, file.errorString()));
    } else {
        logLine(QStringLiteral("profile: export failed: ") + result.failure);
    }
    home.showToast(written ? translated("Profile exported.") : translated("Export failed!"),
                   written ? ToastKind::success : ToastKind::failure);
}

QCoro::Task<void> ProfileMenu::importProfile() {
    const QString path = ProfileFileDialog::ask(Purpose::importProfile, documents(), dialogParent_);
    if (path.isEmpty())
        co_return;
    const QString name = QFileInfo(path).fileName();
    auto applying = applyFile(path, QStringLiteral("profile"), name,
                              translated("Profile \"%1\" written to the device.").arg(name));
    co_await applying;
}

QCoro::Task<void> ProfileMenu::restoreSnapshot() {
    // The list is taken once: the path chosen from it is looked up in the same list below, to show
    // the snapshot by its description.
    const std::vector<SnapshotStore::Snapshot> kept = controller_.safetyNet().store().snapshots();
    const QString path = SnapshotDialog::ask(kept, dialogParent_);
    if (path.isEmpty())
        co_return;
    // The file name stands in if no kept snapshot has this path.
    QString name = QFileInfo(path).fileName();
    for (const SnapshotStore::Snapshot& snapshot : kept)
        if (snapshot.path == path)
            name = SnapshotDialog::describe(snapshot);
    auto applying = applyFile(path, QStringLiteral("restore"), name,
                              translated("Snapshot \"%1\" put back on the device.").arg(name));
    co_await applying;
}

// The strings are taken by value because the coroutine outlives the statement that calls it: the
// callers build doneText as a temporary, which is gone by the time they await the task.
QCoro::Task<void> ProfileMenu::applyFile(QString path, QString reason, QString name,
                                         QString doneText) {
    HomeController& home = controller_;
    SafetyNet& net = home.safetyNet();
    // The whole file and its fit to this device are checked before anything
    // is read or written.
    auto read = readProfileFile(path);
    if (const auto* error = std::get_if<ProfileError>(&read)) {
        toastRefused(home, *error);
        co_return;
    }
    const Profile profile = std::get<Profile>(read);
    // A well-formed file can still be refused here, before the person is asked about unsaved
    // edits.
    if (const auto error = net.transfer().check(profile)) {
        toastRefused(home, *error);
        co_return;
    }
    // The profile overwrites every button and the device's settings.
    if (!confirmDroppingEdits(dialogParent_, home, allButtons(home), true))
        co_return;
    // What the device holds now: the changes are shown against it, and it is
    // the snapshot that undoes the write.
    QPointer<QProgressDialog> progress = showProgress(net, dialogParent_, "Reading the device…");
    auto dumping = net.dump();
    const ProfileTransfer::DumpResult current = co_await dumping;
    closeProgress(progress);
    // Without the current settings there is nothing to compare with and nothing to undo to, so the
    // run stops before writing.
    if (!current.profile) {
        logLine(QStringLiteral("profile: reading the device failed: ") + current.failure);
        home.showToast(translated("The device did not give its settings; nothing was written."),
                       ToastKind::failure);
        co_return;
    }
    // No difference counts as success: neither the summary dialog nor a write follows.
    const std::vector<ProfileChange> changes = profileChanges(*current.profile, profile);
    if (changes.empty()) {
        home.showToast(translated("The device already holds these settings; nothing was written."),
                       ToastKind::success);
        co_return;
    }
    if (!ImportSummaryDialog::ask(name, changes, dialogParent_))
        co_return;
    progress = showProgress(net, dialogParent_, "Writing the profile to the device…");
    // The dump made above is handed over as the state to go back to, so the undo matches what the
    // summary compared against. The lambda does the write and answers true for a full success
    // alone. Its captures live in the lambda object, which must therefore last until the coroutine
    // has ended.
    auto applying = net.runUndoableFrom(
        *current.profile, reason,
        [&home, &net, profile, doneText]() -> QCoro::Task<bool> {
            auto writing = net.apply(profile);
            const ProfileTransfer::ApplyResult result = co_await writing;
            switch (result.outcome) {
            case ProfileTransfer::Outcome::applied:
                home.showToast(doneText, ToastKind::success);
                co_return true;
            // The write went through but some values read back differently. The log gets each
            // line, the toast just the first one's part before the colon: "volume: 3, not 5" would
            // show "volume". front() needs this outcome to come with at least one line.
            case ProfileTransfer::Outcome::differs:
                for (const QString& line : result.differences)
                    logLine(QStringLiteral("profile: ") + line);
                home.showToast(translated("Written, but the device reports other values for: ") +
                                   result.differences.front().section(QLatin1Char(':'), 0, 0),
                               ToastKind::failure);
                co_return false;
            case ProfileTransfer::Outcome::refused:
                // The error has no path, so the toast uses a form that names no field.
                toastRefused(home, ProfileError{QString(), result.message});
                co_return false;
            case ProfileTransfer::Outcome::deviceError:
                logLine(QStringLiteral("profile: ") + result.message);
                home.showToast(translated("Writing the profile failed!"), ToastKind::failure);
                co_return false;
            }
            // Reached when the outcome is none of the four named above; it counts as not written.
            co_return false;
        },
        doneText);
    // The bar stays up until the whole undoable run is over, not just the write inside it.
    co_await applying;
    closeProgress(progress);
}

} // namespace pttkeys
