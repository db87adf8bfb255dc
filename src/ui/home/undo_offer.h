// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace pttkeys {

class HomeController;

// Takes back the last action that overwrote the device (a preset, an
// import, a factory reset, a restore): its message carries an "Undo"
// button, and Ctrl+Z does the same for as long as the snapshot taken before
// that action is the newest one kept.
class UndoOffer : public QObject {
    Q_OBJECT
public:
    UndoOffer(HomeController& controller, QWidget* window);

    // The snapshot Ctrl+Z would put back, or empty.
    QString offeredSnapshot() const;
    // Ctrl+Z: undoes the offered action, or says there is nothing to undo.
    void undoLatest();

private:
    void offer(const QString& doneText, const QString& snapshot);
    void undo(const QString& snapshot);

    HomeController& controller_;
    QWidget* window_;
    QString snapshot_;
};

} // namespace pttkeys
