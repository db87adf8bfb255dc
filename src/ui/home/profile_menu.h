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
// snapshot…" write one back (undoably). Enabled while a multi-button device
// is connected.
class ProfileMenu : public QObject {
    Q_OBJECT
public:
    ProfileMenu(HomeController& controller, QMenu* menu, QWidget* dialogParent);

    void retranslate();
    void refresh();

    QCoro::Task<void> exportProfile();
    // Import and restore: the file chosen for `purpose` applied to the device.
    QCoro::Task<void> importProfile();
    QCoro::Task<void> restoreSnapshot();

private:
    QCoro::Task<void> applyChosen(int purpose, QString folder);

    HomeController& controller_;
    QWidget* dialogParent_;
    QAction* export_;
    QAction* import_;
    QAction* restore_;
};

} // namespace pttkeys
