// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

namespace pttkeys {

// Stands in a panel's layout for a part that the panel's first frame can do
// without: the part is built only once the panel has painted its first
// frame, in the next turn of the event loop, and then takes this widget's
// place. The panel appears sooner and the part follows a moment later.
//
// Meant for the last part of a panel: until then the place is empty, so
// what stands above it does not move when the part comes. Nothing of the
// part exists meanwhile, for assistive technology neither.
class BuiltAfterFirstFrame : public QWidget {
    Q_OBJECT
public:
    using Build = std::function<QWidget*()>;

    // `panel` is the widget whose first painted frame comes before the
    // part; this widget must be in a layout of `panel` or of one of its
    // children by the time the panel is shown.
    BuiltAfterFirstFrame(Build build, QWidget* panel);

    bool isHeldBack() const { return part_ == nullptr; }
    // The part, once built.
    QWidget* part() const { return part_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildAfterThisFrame();
    void build();

    Build build_;
    QWidget* panel_;
    QWidget* part_ = nullptr;
    bool watching_ = false;
    bool queued_ = false;
};

} // namespace pttkeys
