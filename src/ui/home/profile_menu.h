// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace pttkeys {

class HomeController;

// The product menu's profile entries: "Export profile…" writes the whole
// configuration of the device to a file, "Import profile…" and "Restore a
// snapshot…" write one back (undoably, after showing what they change). Enabled while a
// multi-button device is connected.
class ProfileMenu : public QObject {
    Q_OBJECT
public:
    ProfileMenu(HomeController& controller, QMenu* menu, QWidget* dialogParent);

    void retranslate();
    void refresh();

    QCoro::Task<void> exportProfile();
    // Import: a file the person chooses; restore: one of the kept snapshots.
    QCoro::Task<void> importProfile();
    QCoro::Task<void> restoreSnapshot();

private:
    // Reads the file at `path`, shows what it changes on the device (`name`
    // says which file) and, once the person agrees, writes it, keeping what
    // the device held as the snapshot named after `reason`.
    QCoro::Task<void> applyFile(QString path, QString reason, QString name, QString doneText);

    HomeController& controller_;
    QWidget* dialogParent_;
    QAction* export_;
    QAction* import_;
    QAction* restore_;
};

} // namespace pttkeys
