// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QProgressDialog;
class QWidget;

namespace pttkeys {

class SafetyNet;

// While a snapshot is taken before an action that overwrites the device, a
// modal bar shows how far it got: nothing clicked meanwhile can change what
// it captures. A window already showing its own progress keeps that one.
class SnapshotProgress : public QObject {
    Q_OBJECT
public:
    SnapshotProgress(SafetyNet& net, QWidget* window);

private:
    void start();
    void end();

    SafetyNet& net_;
    QWidget* window_;
    QPointer<QProgressDialog> dialog_;
};

} // namespace pttkeys
